#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Orientation.h"
#include "engine/device/Quality.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// A fresh engine with a data folder of its own; the process-wide data folder is put back after.
class DeviceTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so previous_ already holds the outer
    // folder and the world already exists when the folder changes.
    DeviceTest() { Application::SetDataFolder(Folder("a")); }
    ~DeviceTest() override {
        // Put back before the tree is deleted, so the process-wide setting does not name a folder
        // that is gone.
        Application::SetDataFolder(previous_);
        std::filesystem::remove_all(root_);
    }

    // A new engine, as a restart of the app.
    void Restart() {
        // The old engine must be gone before the next one is built. Assigning alone would
        // construct the new one while the old still lived.
        world.reset();
        world = std::make_unique<testing::TestWorld>();
    }
    // Fetched through world on each call, since a reference kept across Restart would dangle.
    LogCapture& log() { return world->log(); }
    // Creates the folder on first use, so callers can write into the result straight away; asking
    // again for an existing one changes nothing.
    std::filesystem::path Folder(const std::string& name) const {
        std::filesystem::create_directories(root_ / name);
        return root_ / name;
    }
    // Gives the first line without its line break, or an empty string when the file cannot be
    // opened.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::string text;
        std::getline(in, text);
        return text;
    }

private:
    // Read during member initialisation, before the constructor body overwrites the setting.
    std::filesystem::path previous_ = Application::DataFolder();
    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("glimmets-device-" + std::to_string(::getpid()));

protected:
    std::unique_ptr<testing::TestWorld> world = std::make_unique<testing::TestWorld>();
};

TEST_F(DeviceTest, IdentifierIsStableAcrossRestartsAndDiffersBetweenDataFolders) {
    std::string id = Device::uniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Device::uniqueIdentifier(), id);
    EXPECT_EQ(Read(Folder("a") / "device-id"), id);
    // No temporary file may stay behind once the identifier is stored.
    EXPECT_FALSE(std::filesystem::exists(Folder("a") / "device-id.tmp"));

    Restart();
    // The engine that made the identifier is gone, so the same value has to come from the file.
    EXPECT_EQ(Device::uniqueIdentifier(), id);

    // No restart here: the identifier must follow the data folder even within one running engine.
    Application::SetDataFolder(Folder("b"));
    std::string other = Device::uniqueIdentifier();
    EXPECT_NE(other, id);
    Application::SetDataFolder(Folder("a"));
    EXPECT_EQ(Device::uniqueIdentifier(), id);
}

TEST_F(DeviceTest, AnEmptyOrMissingFileGetsAFreshIdentifierAndAStoredOneIsKept) {
    std::filesystem::path file = Folder("a") / "device-id";
    // The three cases are an empty file, one with nothing but white space, and nullptr for no file
    // at all.
    for (const char* content : std::initializer_list<const char*>{"", " \n", nullptr}) {
        if (content)
            std::ofstream(file) << content;
        else
            std::filesystem::remove(file);
        // The next engine has to look at the file just changed, not answer from what the last one
        // knew.
        Restart();
        std::string id = Device::uniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(Read(file), id);
    }
    // Neither 32 characters long nor purely hexadecimal, yet it is kept: a stored identifier is
    // trimmed but not held to the format of new ones.
    std::ofstream(file) << "  legacy-id-0123\n";
    Restart();
    EXPECT_EQ(Device::uniqueIdentifier(), "legacy-id-0123");
    // Covers the last engine alone, as the earlier logs went with their worlds.
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(DeviceTest, StandInFactsDefaultToTheTargetDeviceAndCanBeSet) {
    EXPECT_EQ(Device::platform(), "Android");
    EXPECT_EQ(Device::model(), "Headless");
    EXPECT_FALSE(Device::operatingSystem().empty());
    EXPECT_EQ(Device::maxTextureSize(), 8192);
    EXPECT_EQ(Device::buildNumber(), 1);
    Device::SetPlatform("IPhonePlayer");
    Device::SetBuildNumber(42);
    EXPECT_EQ(Device::platform(), "IPhonePlayer");
    EXPECT_EQ(Device::buildNumber(), 42);
}

TEST_F(DeviceTest, LightTapsCountOnlyWhileHapticsAreOn) {
    Device::LightTap();
    Device::SetHapticsEnabled(false);
    Device::LightTap();
    EXPECT_FALSE(Device::hapticsEnabled());
    Device::SetHapticsEnabled(true);
    Device::LightTap();
    // Three taps were asked for and the middle one came while haptics were off. Switching them off
    // and on does not reset the count.
    EXPECT_EQ(Device::lightTapCount(), 2);
}

TEST_F(DeviceTest, ClipboardAndOpenedUrls) {
    Device::SetClipboard("ROOM-42");
    EXPECT_EQ(Device::clipboard(), "ROOM-42");
    Device::OpenURL("https://example.com/store");
    // Refused with a warning, so the list below still holds a single entry.
    Device::OpenURL("");
    EXPECT_EQ(Device::openedUrls(), (std::vector<std::string>{"https://example.com/store"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Opening URL https://example.com/store"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "empty URL"));
}

TEST_F(DeviceTest, QualityLevelIsClampedAndNamesItsPipeline) {
    EXPECT_EQ(Quality::level(), 2);
    struct Case {
        int set;
        int expected;
    };
    // Levels run from 0 to 2, and values outside go to the nearer end: -3 becomes 0 and 7 becomes
    // 2.
    for (auto [set, expected] : {Case{0, 0}, Case{1, 1}, Case{-3, 0}, Case{7, 2}}) {
        Quality::SetLevel(set);
        EXPECT_EQ(Quality::level(), expected) << set;
    }
    EXPECT_EQ(Quality::levelName(Quality::level()), "High");
    EXPECT_EQ(Quality::renderPipelineName(), "HighPipeline");
    Quality::SetRenderPipelineName(0, "MobileLow");
    // Unlike SetLevel, this does not clamp an unknown level but reports it, so the name does not
    // land on another level.
    Quality::SetRenderPipelineName(3, "Nothing");
    Quality::SetLevel(0);
    EXPECT_EQ(Quality::renderPipelineName(), "MobileLow");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "no quality level 3"));
}

TEST_F(DeviceTest, DensityAndOrientationSettings) {
    // Neither a negative number nor NaN is taken, so the default of 440 stands. Each leaves a
    // warning, which the count further down includes.
    Device::SetDpi(-1);
    Device::SetDpi(NAN);
    EXPECT_FLOAT_EQ(Device::dpi(), 440);
    Device::SetDpi(320);
    EXPECT_FLOAT_EQ(Device::dpi(), 320);

    EXPECT_EQ(Orientation::mode(), ScreenOrientation::LandscapeLeft);
    Orientation::SetAutorotateTo(ScreenOrientation::Portrait, false);
    Orientation::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false);
    // AutoRotation is a mode, not a direction to rotate to, so this is refused with a warning and
    // still reads as false below.
    Orientation::SetAutorotateTo(ScreenOrientation::AutoRotation, true);
    Orientation::SetMode(ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Orientation::autorotateTo(ScreenOrientation::Portrait));
    EXPECT_FALSE(Orientation::autorotateTo(ScreenOrientation::PortraitUpsideDown));
    EXPECT_TRUE(Orientation::autorotateTo(ScreenOrientation::LandscapeLeft));
    EXPECT_TRUE(Orientation::autorotateTo(ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(Orientation::autorotateTo(ScreenOrientation::AutoRotation));
    EXPECT_EQ(Orientation::mode(), ScreenOrientation::AutoRotation);
    // One for each refused density and one for the refused direction.
    EXPECT_EQ(log().Count(LogLevel::Warning), 3);

    Restart();
    EXPECT_TRUE(Orientation::autorotateTo(ScreenOrientation::Portrait)) << "per engine";
}

}  // namespace
}  // namespace engine
