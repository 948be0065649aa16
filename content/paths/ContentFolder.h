#pragma once

#include <filesystem>
#include <string>

namespace Glimmets::Content {

// Where the game's content (the data/ and maps/ folders) is found. Engine-free: the client, the
// local servers, the tests and the benchmarks all find it here.
class ContentFolder {
public:
    struct Result {
        std::filesystem::path folder;
        std::string error;  // set when no folder was found

        explicit operator bool() const { return error.empty(); }
    };

    // The folder given as a setting when there is one (an error when it holds no content);
    // otherwise the source tree's content/ of this build, then the content installed beside
    // the executable (<executable folder>/../share/glimmets/content).
    static Result Find(const std::filesystem::path& setting);

    // The source tree's content/ this build was configured from; tests and benchmarks read
    // their content here.
    static std::filesystem::path Source();

    // True when the folder holds content: a data/ and a maps/ folder.
    static bool HasContent(const std::filesystem::path& folder);
};

}  // namespace Glimmets::Content
