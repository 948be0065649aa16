/*
 * Checks how the content folder is chosen: a given path counts only when data and maps both lie
 * directly in it, and an empty path falls back to the source tree. A rejected path gives an empty
 * folder and an error that names the path.
 */
#include "content/paths/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"

namespace Glimmets::Content {
namespace {

TEST(ContentFolderTest, ASettingIsUsedOnlyWhenItHoldsContentAndNoneFallsBackToTheSourceTree) {
    const std::filesystem::path root = engine::Application::DataFolder();
    // Parent folders are created along the way, so "full" ends up with both parts and "data-only"
    // with one.
    for (const char* folder : {"full/data", "full/maps", "data-only/data", "empty"})
        std::filesystem::create_directories(root / folder);
    struct Case {
        std::filesystem::path setting;
        bool found;
    };
    // The last case points inside a valid folder, which is one level too deep and must fail.
    const Case cases[] = {
        {root / "full", true},     {root / "data-only", false},     {root / "empty", false},
        {root / "missing", false}, {root / "full" / "data", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.string());
        auto result = ContentFolder::Find(c.setting);
        EXPECT_EQ(static_cast<bool>(result), c.found) << result.error;
        EXPECT_EQ(result.folder, c.found ? c.setting : std::filesystem::path());
        if (!c.found) {
            EXPECT_EQ(result.error, "Content folder '" + c.setting.string() +
                                        "' has no content: it needs a data/ and a maps/ folder");
        }
    }

    auto fallback = ContentFolder::Find({});
    ASSERT_TRUE(fallback) << fallback.error;
    EXPECT_EQ(fallback.folder, ContentFolder::Source());
    // Looks for a real file, so the fallback is shown to hold content and not just to exist.
    EXPECT_TRUE(std::filesystem::is_regular_file(fallback.folder / "data/StartupContent.json"));
}

}  // namespace
}  // namespace Glimmets::Content
