/*
 * Picks the content folder either from an explicit setting or from two paths fixed at build time,
 * the second resolved against the running executable. HasContent is the one test that candidates
 * must pass, and Find returns the first that does. Failure comes back as text in the Result, not
 * as an exception.
 */
#include "content/paths/ContentFolder.h"

#include <unistd.h>

#include <array>

namespace Glimmets::Content {
namespace {

// The folder of the running executable; empty when it cannot be told.
std::filesystem::path ExecutableFolder() {
    std::array<char, 4096> path{};
    // readlink writes no terminating zero, so the string below is cut by the returned length.
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return {};
    return std::filesystem::path(std::string(path.data(), static_cast<std::size_t>(length)))
        .parent_path();
}

std::filesystem::path InstalledFolder() {
    std::filesystem::path executable = ExecutableFolder();
    if (executable.empty())
        return {};
    // Folds ".." by text alone: /opt/g/bin with ../share becomes /opt/g/share.
    return (executable / GLIMMETS_INSTALLED_CONTENT_DIR).lexically_normal();
}

}  // namespace

ContentFolder::Result ContentFolder::Find(const std::filesystem::path& setting) {
    // A setting without content ends the search; it never falls back to the candidates below.
    if (!setting.empty()) {
        if (HasContent(setting))
            return {setting, ""};
        return {{},
                "Content folder '" + setting.string() +
                    "' has no content: it needs a data/ and a maps/ folder"};
    }
    const std::filesystem::path candidates[] = {Source(), InstalledFolder()};
    for (const auto& candidate : candidates)
        if (!candidate.empty() && HasContent(candidate))
            return {candidate, ""};
    return {{},
            "No content folder found in '" + Source().string() + "' or '" +
                InstalledFolder().string() + "'; give one with --content-dir"};
}

std::filesystem::path ContentFolder::Source() {
    return GLIMMETS_SOURCE_CONTENT_DIR;
}

bool ContentFolder::HasContent(const std::filesystem::path& folder) {
    // The error_code overload makes an unreadable path count as false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "data", ignored) &&
           std::filesystem::is_directory(folder / "maps", ignored);
}

}  // namespace Glimmets::Content
