/*
 * Maps environments to names and base addresses and decides which addresses an environment may
 * use. The scheme is checked first; what follows it must then look like a bare host with an
 * optional port.
 */
#include "online/http/UrlVersions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "online/http/OnlineSettings.h"

namespace Glimmets {
namespace {

constexpr std::array<std::pair<const char*, UrlVersions>, 4> kNames{{
    {"QA", UrlVersions::QA},
    {"TF", UrlVersions::TF},
    {"Prod", UrlVersions::Prod},
    {"Local", UrlVersions::Local},
}};

// Brackets and colons are let through for IPv6 literals and ports.
bool IsHostCharacter(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '.' || c == '-' || c == '_' || c == '[' || c == ']' || c == ':';
}

}  // namespace

std::string ToDescriptionString(UrlVersions version) {
    return OnlineSettings::Current().BaseAddress(version);
}

// The match is exact, including case: "qa" gives none.
std::optional<UrlVersions> ParseUrlVersion(std::string_view name) {
    for (const auto& entry : kNames)
        if (name == entry.first)
            return entry.second;
    return std::nullopt;
}

bool IsAllowedBaseAddress(UrlVersions version, std::string_view address) {
    constexpr std::string_view kHttps = "https://";
    constexpr std::string_view kHttp = "http://";
    std::string_view authority;
    if (address.starts_with(kHttps))
        authority = address.substr(kHttps.size());
    else if (address.starts_with(kHttp) && version == UrlVersions::Local)
        authority = address.substr(kHttp.size());
    else
        return false;
    // Host and port only: a path, query, fragment or user part would let a request go elsewhere.
    if (authority.empty() || authority.front() == ':')
        return false;
    return std::all_of(authority.begin(), authority.end(), IsHostCharacter);
}

}  // namespace Glimmets
