/*
 * Checks the path of a remote setting, from the defaults in GameplayConfiguration to the values
 * fetched from the server. A FirebaseWorld supplies the configuration, and its Start resolves the
 * services, waits for the dependency check and runs frames in which the fetch is handled. Values
 * and fetch outcomes have to be scripted before that. The getters are read at several stages,
 * because they answer at each of them: with zero or false, then the defaults, then what was
 * fetched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "online/catalogue/DataAsset.h"
#include "tests/online/config/FirebaseWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::DependencyStatus;
using platform::FetchFailureReason;
using platform::FetchOutcome;
using platform::LastFetchStatus;

// Deriving from FirebaseWorld gives each test its own world and lets it use locator, firebase and
// world directly.
class RemoteConfigTest : public ::testing::Test, public testing::FirebaseWorld {
protected:
    // A function and not a stored reference, so that RemoteConfig is first reached when a test
    // asks for it, after SetRemoteValues has done its work.
    RemoteConfig& remote() { return RemoteConfig::GetInstance(); }
};

// Walks through the start by hand instead of calling Start, so that the getters can be read
// between its stages.
TEST_F(RemoteConfigTest, GettersAnswerNothingThenTheDefaultsThenTheFetchedValues) {
    SetRemoteValues(R"({"all_glimmet_start_level_index": 4294967298, "player_evolve_active": false,
                        "greeting": "hello", "evolution_cooldown": 99})");
    // The configured default is 1, but nothing has been registered yet, so the answer is 0.
    EXPECT_EQ(remote().GetRemoteIntValue(remote().GlimmetStartLevel), 0);
    EXPECT_FALSE(remote().GetRemoteBoolValue(remote().PlayerEvolveActive));

    locator->Resolve();
    // IsReady is true before the check has finished, so other services are not held up by it.
    // Ready tells whether Firebase itself can be used.
    EXPECT_TRUE(firebase->IsReady()) << "ready for the framework at once";
    firebase->firebaseApp().WaitForChecks();
    EXPECT_TRUE(firebase->Ready());
    // The check is done but no frame has run, so the defaults apply and the fetched values do not
    // yet.
    EXPECT_EQ(remote().GetRemoteIntValue(remote().GlimmetStartLevel), 1);
    EXPECT_TRUE(remote().GetRemoteBoolValue(remote().PlayerEvolveActive));
    EXPECT_EQ(remote().GetRemoteStringValue("greeting"), "hi");
    EXPECT_FLOAT_EQ(remote().GetRemoteFloatValue(remote().EvolutionCoolDown), 30.5f);

    world.Frames(4);
    // 4294967298 is 2 to the power of 32 plus 2. Remote integers have 64 bits, and the getter
    // keeps the lower half, which is 2.
    EXPECT_EQ(remote().GetRemoteIntValue(remote().GlimmetStartLevel), 2) << "low 32 bits";
    EXPECT_FALSE(remote().GetRemoteBoolValue(remote().PlayerEvolveActive));
    EXPECT_EQ(remote().GetRemoteStringValue("greeting"), "hello");
    EXPECT_FALSE(remote().GetRemoteBoolValue(remote().ActiavtedWithCooldownButton))
        << "a key the server lacks keeps its default";
    EXPECT_EQ(remote().GetRemoteIntValue("no_such_key"), 0);
    for (const char* line :
         {"Check Dependencies Succeed", "RemoteConfig configured and ready!", "Fetching data...",
          "Fetch completed successfully!", "Remote data loaded and ready (last fetch time "})
        EXPECT_TRUE(world.log().Contains(line)) << line;
    EXPECT_TRUE(firebase->crashlytics().ReportUncaughtExceptionsAsFatal());
}

// A fetch result to play back and the log lines it should produce.
struct FetchCase {
    platform::ScriptedFetch fetch;
    std::vector<std::string> lines;
};

// How the fetch call ended and what the last status says are logged separately, so most cases
// expect two lines. In the first the call completes and yet the status is a throttled failure. A
// failure with no reason is held to the first line alone.
TEST(RemoteConfigFetchTest, EveryFetchOutcomeIsLoggedAndKeepsTheDefaults) {
    const FetchCase cases[] = {
        {{FetchOutcome::Completed, LastFetchStatus::Failure, FetchFailureReason::Throttled,
          std::chrono::seconds(60)},
         {"Fetch completed successfully!", "Fetch throttled until "}},
        {{FetchOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {{FetchOutcome::Cancelled, LastFetchStatus::Pending, FetchFailureReason::None},
         {"Fetch canceled.", "Latest Fetch call still pending."}},
        {{FetchOutcome::Completed, LastFetchStatus::Failure, FetchFailureReason::None},
         {"Fetch completed successfully!"}},
    };
    for (const FetchCase& c : cases) {
        // A world of its own for each case, whose destructor also clears the settings that this
        // case made.
        testing::FirebaseWorld run;
        // The server offers 3, so reading 1 at the end proves that the default held.
        run.SetRemoteValues(R"({"all_glimmet_start_level_index": 3})");
        // Comes after SetRemoteValues, since this line already reaches RemoteConfig, and before
        // Start, which runs the fetch.
        RemoteConfig::GetInstance().firebase().ScriptNextFetch(c.fetch);
        run.Start();
        for (const std::string& line : c.lines)
            EXPECT_TRUE(run.world.log().Contains(line)) << line;
        EXPECT_FALSE(run.world.log().Contains("Remote data loaded and ready"));
        EXPECT_EQ(RemoteConfig::GetInstance().GetRemoteIntValue("all_glimmet_start_level_index"),
                  1);
    }
}

// A failed check stops everything that follows it: no defaults, no fetch, no crash reporting
// setting. The game goes on all the same, because IsReady stays true and the getters give 0 and
// false.
TEST_F(RemoteConfigTest, AFailedDependencyCheckLeavesFirebaseIdleAndTheGettersAnswering) {
    firebase->firebaseApp().SetDependencyStatus(DependencyStatus::UnavailableMissing);
    Start();
    EXPECT_TRUE(firebase->IsReady());
    EXPECT_FALSE(firebase->Ready());
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(world.log().Contains("Fetching data..."));
    EXPECT_FALSE(firebase->crashlytics().ReportUncaughtExceptionsAsFatal());
    EXPECT_EQ(remote().GetRemoteIntValue(remote().GlimmetStartLevel), 0);
    EXPECT_FALSE(remote().GetRemoteBoolValue(remote().PlayerEvolveActive));
}

TEST_F(RemoteConfigTest, WithoutTheAssetNoDefaultsAreRegisteredAndTheFetchGoesOn) {
    // Must be cleared before Start, which registers the defaults from it.
    firebase->GameplayConfiguration = nullptr;
    SetRemoteValues(R"({"player_evolve_active": true})");
    Start();
    EXPECT_TRUE(firebase->Ready());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "GameplayConfig null"));
    // The key has neither a default nor a fetched value, so it reads as 0, while the fetched flag
    // below comes through.
    EXPECT_EQ(remote().GetRemoteIntValue(remote().GlimmetStartLevel), 0);
    EXPECT_TRUE(remote().GetRemoteBoolValue(remote().PlayerEvolveActive)) << "fetched";
    EXPECT_EQ(remote().GetGamePlayConfiguration(), nullptr);
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Error, "GameplayConfiguration asset failed to load"));
}

// Runs without Start, so these look-ups need only the configuration and not Firebase. Each type
// has its own list: the start level is found as an int and not as a bool, and a change of letter
// case misses.
TEST_F(RemoteConfigTest, EntryLookUpsFindTheFirstExactKeyInTheListOfTheirType) {
    // Equal pointers mean the very same configuration object, not a copy with equal content.
    EXPECT_EQ(remote().GetGamePlayConfiguration(), firebase->GameplayConfiguration);
    ASSERT_TRUE(remote().GetRemoteDataIntVariable("all_glimmet_start_level_index"));
    EXPECT_EQ(remote().GetRemoteDataIntVariable("all_glimmet_start_level_index")->defaultValue, 1);
    EXPECT_EQ(remote().GetRemoteDataStringVariable("greeting")->defaultValue, "hi");
    EXPECT_FLOAT_EQ(remote().GetRemoteDataFloatVariable("evolution_cooldown")->defaultValue, 30.5f);
    EXPECT_FALSE(
        remote().GetRemoteDataBoolVariable("evolve_button_activated_with_cooldown")->defaultValue);
    EXPECT_FALSE(remote().GetRemoteDataIntVariable("All_Glimmet_Start_Level_Index"));
    EXPECT_FALSE(remote().GetRemoteDataBoolVariable("all_glimmet_start_level_index"));
    EXPECT_FALSE(remote().GetRemoteDataIntVariable("no_such_key"));
}

// Three entries share two keys. The int list is taken before the bool list, so "key" keeps the
// integer 7 and the later true is dropped with an error, leaving two defaults.
TEST(GameplayConfigurationTest, ARepeatedKeyKeepsItsFirstDefaultAndIsLogged) {
    engine::LogCapture log;
    GameplayConfiguration config;
    config.IntVeriables = {{{"key"}, 7}};
    config.BoolVeriables = {{{"key"}, true}, {{"flag"}, true}};
    auto defaults = config.RemoteDefaults();
    EXPECT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults.at("key"), platform::RemoteValue(std::int64_t(7)));
    EXPECT_EQ(defaults.at("flag"), platform::RemoteValue(true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"key\" more than once"));
}

TEST(GameplayConfigurationContentTest, ListsTheKeysTheGameReadsOnceEach) {
    engine::testing::TestWorld world;
    world.engine().Module<engine::AssetCatalogue>().RegisterDataFile(
        "GameplayConfiguration", "data/GameplayConfiguration.json");
    auto config = ReadDataAsset<GameplayConfiguration>("GameplayConfiguration");
    ASSERT_TRUE(config);
    auto defaults = config->RemoteDefaults();
    // Has to follow RemoteDefaults, because that call is what logs a repeated key.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
    // Only the types are fixed, so the content can change its values freely. A missing key makes
    // at() throw, which fails the test too.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(defaults.at("all_glimmet_start_level_index")));
    EXPECT_TRUE(std::holds_alternative<bool>(defaults.at("player_evolve_active")));
    EXPECT_TRUE(std::holds_alternative<bool>(defaults.at("evolve_button_activated_with_cooldown")));
}

}  // namespace
}  // namespace Glimmets
