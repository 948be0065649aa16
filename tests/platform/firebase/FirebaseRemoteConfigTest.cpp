/*
 * Drives FirebaseRemoteConfig through its cycle of defaults, fetch and activation, with a JSON
 * file in a temporary folder as the source of values. Fetched values stay apart until Activate
 * makes them visible to GetValue, and completions arrive when the main-thread queue is drained.
 * The fixed clock decides cache age and throttling, so the tests move time instead of waiting. A
 * last test covers the conversions of a single value.
 */
#include "platform/firebase/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Log.h"
#include "tests/platform/FixedClock.h"
#include "tests/platform/TestSupport.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class FirebaseRemoteConfigTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next fetch. Opening it also empties the file, so each call replaces the earlier values.
    void WriteValues(const std::string& json) { std::ofstream(valuesFile_) << json; }

    // Fetches and drains once, so the outcome is known on return. The default expiration of zero
    // rules out the cache. A completion that did not arrive would read as Cancelled.
    FetchOutcome FetchNow(std::chrono::seconds cacheExpiration = 0s) {
        std::optional<FetchOutcome> outcome;
        config_.Fetch(cacheExpiration, [&](FetchOutcome o) { outcome = o; });
        EXPECT_FALSE(outcome) << "completed inside the call";
        queue_.Drain();
        return outcome.value_or(FetchOutcome::Cancelled);
    }

    // Returns what the completion reported: true when newly fetched values were put in place.
    bool ActivateNow() {
        std::optional<bool> activated;
        config_.Activate([&](bool a) { activated = a; });
        queue_.Drain();
        return activated.value_or(false);
    }

    // Declaration order matters from here on: the clock is installed before config_ exists,
    // valuesFile_ needs dir_, and config_ needs both valuesFile_ and queue_. Destruction runs in
    // reverse, so config_ goes first.
    testing::FixedClock clock_;
    testing::TempDir dir_;
    std::filesystem::path valuesFile_ = dir_.Path() / "remote_config.json";
    engine::MainThreadQueue queue_;
    FirebaseRemoteConfig config_{queue_, {valuesFile_}};
};

TEST_F(FirebaseRemoteConfigTest, TypedValuesFollowDefaultsThenFetchedAndActivatedValues) {
    // 8589934597 is 2^33 + 5, so a value cut to 32 bits would come back as 5.
    WriteValues(R"({"all_glimmet_start_level_index": 2, "player_evolve_active": true,
                    "wide": 8589934597, "label": "remote"})");
    // A key with neither a default nor a fetched value reads as zero.
    EXPECT_EQ(config_.GetValue("all_glimmet_start_level_index").Int64(), 0);

    bool registered = false;
    config_.SetDefaults({{"all_glimmet_start_level_index", std::int64_t{1}},
                         {"player_evolve_active", false},
                         {"speed", 2.5},
                         {"label", std::string("default")}},
                        [&] { registered = true; });
    queue_.Drain();
    EXPECT_TRUE(registered);
    EXPECT_EQ(config_.GetValue("all_glimmet_start_level_index").Int64(), 1);
    EXPECT_FALSE(config_.GetValue("player_evolve_active").Bool());

    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
    EXPECT_EQ(config_.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config_.Info().fetchTime, clock_.UtcNow());
    EXPECT_EQ(config_.GetValue("all_glimmet_start_level_index").Int64(), 1) << "not activated yet";

    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config_.GetValue("all_glimmet_start_level_index").Int64(), 2);
    EXPECT_TRUE(config_.GetValue("player_evolve_active").Bool());
    // Activation lays the remote values over the defaults; a key absent from the file keeps its
    // default.
    EXPECT_EQ(config_.GetValue("speed").Double(), 2.5);  // only a default
    EXPECT_EQ(config_.GetValue("label").String(), "remote");
    EXPECT_EQ(config_.GetValue("wide").Int64(), 8589934597);
    EXPECT_EQ(config_.GetValue("unknown").String(), "");
    EXPECT_FALSE(ActivateNow()) << "nothing new to activate";
}

TEST_F(FirebaseRemoteConfigTest, WithoutAValuesFileTheDefaultsStay) {
    // A second config with default settings has no values file. Its fetch still succeeds, and the
    // null callbacks must be accepted.
    FirebaseRemoteConfig config(queue_, {});
    config.SetDefaults({{"player_evolve_active", true}}, nullptr);
    config.Fetch(0s, nullptr);
    config.Activate(nullptr);
    queue_.Drain();
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_TRUE(config.GetValue("player_evolve_active").Bool());
}

TEST_F(FirebaseRemoteConfigTest, ABadValuesFileFaultsTheFetchAndKeepsTheDefaults) {
    config_.SetDefaults({{"all_glimmet_start_level_index", std::int64_t{1}}}, nullptr);
    // Empty text, broken JSON, a top level that is not an object, and an array or null as a value.
    // One unusable value faults the whole fetch.
    for (std::string json : {"", "{not json", "[1, 2]", R"({"all_glimmet_start_level_index": [2]})",
                             R"({"all_glimmet_start_level_index": null})"}) {
        engine::LogCapture log;
        WriteValues(json);
        EXPECT_EQ(FetchNow(), FetchOutcome::Faulted) << json;
        EXPECT_EQ(config_.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(config_.Info().failureReason, FetchFailureReason::Error);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote Config values file")) << json;
        // A failed fetch leaves nothing to activate, so the default of 1 survives each round.
        EXPECT_FALSE(ActivateNow());
        EXPECT_EQ(config_.GetValue("all_glimmet_start_level_index").Int64(), 1);
    }
    // A configured file that is missing is a fault, unlike having no file configured.
    std::filesystem::remove(valuesFile_);
    EXPECT_EQ(FetchNow(), FetchOutcome::Faulted);
}

TEST_F(FirebaseRemoteConfigTest, ScriptedOutcomesAndTheThrottleWindow) {
    WriteValues(R"({"player_evolve_active": true})");
    // A script applies to one fetch and then is used up; the last fetch of this test reads the
    // file again.
    config_.ScriptNextFetch({FetchOutcome::Cancelled, LastFetchStatus::Pending});
    EXPECT_EQ(FetchNow(), FetchOutcome::Cancelled);
    EXPECT_EQ(config_.Info().lastFetchStatus, LastFetchStatus::Pending);

    config_.ScriptNextFetch(
        {FetchOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, 60s});
    EXPECT_EQ(FetchNow(), FetchOutcome::Faulted);
    EXPECT_EQ(config_.Info().failureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(config_.Info().throttledEndTime, clock_.UtcNow() + 60s);

    clock_.Advance(59s);
    // No script is left here, so the fault comes from the throttle window itself: 59 of its 60
    // seconds have passed.
    EXPECT_EQ(FetchNow(), FetchOutcome::Faulted) << "still throttled";
    EXPECT_FALSE(ActivateNow());
    // At exactly 60 seconds the window is over, so its end time is not part of it.
    clock_.Advance(1s);
    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
    EXPECT_TRUE(ActivateNow());
    EXPECT_TRUE(config_.GetValue("player_evolve_active").Bool());
}

TEST_F(FirebaseRemoteConfigTest, FetchesWithinTheCacheExpirationReuseTheLastValues) {
    WriteValues(R"({"all_glimmet_start_level_index": 2})");
    EXPECT_EQ(FetchNow(), FetchOutcome::Completed);
    EXPECT_TRUE(ActivateNow());
    WriteValues(R"({"all_glimmet_start_level_index": 3})");

    clock_.Advance(100s);
    // The last fetch is 100 seconds old, well within 3600, so the call completes without reading
    // the new file and there is nothing to activate.
    EXPECT_EQ(FetchNow(3600s), FetchOutcome::Completed);
    EXPECT_FALSE(ActivateNow()) << "served from the cache";
    EXPECT_EQ(FetchNow(0s), FetchOutcome::Completed);
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config_.GetValue("all_glimmet_start_level_index").Int64(), 3);
}

TEST(RemoteConfigValueTest, ConvertsBetweenTheFourTypes) {
    struct Case {
        RemoteConfigValue value;
        std::int64_t asInt;
        double asDouble;
        std::string asString;
        bool asBool;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Doubles lose their fraction as integers, and NaN or a number beyond 64 bits, such as 1e30,
    // gives 0. Text must be numeric as a whole, so "4x" gives 0 and not 4. As a bool, a number is
    // true unless it is zero, while text goes by its wording: "1" and "true" hold, "42" does not.
    const Case cases[] = {
        {RemoteConfigValue(), 0, 0.0, "", false},
        {RemoteConfigValue(std::int64_t{-7}), -7, -7.0, "-7", true},
        {RemoteConfigValue(2.75), 2, 2.75, "2.75", true},
        {RemoteConfigValue(1e30), 0, 1e30, "1e+30", true},
        {RemoteConfigValue(nan), 0, nan, "nan", true},
        {RemoteConfigValue(std::string("42")), 42, 42.0, "42", false},
        {RemoteConfigValue(std::string("1")), 1, 1.0, "1", true},
        {RemoteConfigValue(std::string("true")), 0, 0.0, "true", true},
        {RemoteConfigValue(std::string("4x")), 0, 0.0, "4x", false},
        {RemoteConfigValue(true), 1, 1.0, "true", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Int64(), c.asInt) << c.asString;
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(c.asDouble)) {
            EXPECT_TRUE(std::isnan(c.value.Double()));
        } else {
            EXPECT_EQ(c.value.Double(), c.asDouble) << c.asString;
        }
        EXPECT_EQ(c.value.String(), c.asString);
        EXPECT_EQ(c.value.Bool(), c.asBool) << c.asString;
    }
}

}  // namespace
}  // namespace platform
