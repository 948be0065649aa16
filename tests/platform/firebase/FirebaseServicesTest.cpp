/*
 * Tests four Firebase classes: the dependency check, the analytics log, crash reports and the push
 * token. They differ in where callbacks run: the dependency check reports on another thread and
 * needs WaitForChecks before its result is read, while the push token arrives when the main-thread
 * queue is drained. Analytics is checked both in memory and in the file it writes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseCrashlytics.h"
#include "platform/firebase/PushTokenProvider.h"
#include "tests/platform/TestSupport.h"

namespace platform {
namespace {

// Gives no lines when the file cannot be opened, so a missing file shows up as a wrong line count.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FirebaseAppTest, DependencyCheckCompletesOffTheCallingThreadWithTheSetOutcome) {
    for (DependencyStatus outcome :
         {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        FirebaseApp app(outcome);
        std::optional<DependencyStatus> reported;
        // Starts as an id that belongs to no thread, so the inequality below would hold even
        // without a callback; the check on reported rules that case out.
        std::thread::id completedOn;
        app.CheckAndFixDependencies([&](DependencyStatus status) {
            reported = status;
            completedOn = std::this_thread::get_id();
        });
        // The callback writes to locals of this loop round without a lock, so it must be finished
        // before they are read or go out of scope.
        app.WaitForChecks();
        EXPECT_EQ(reported, outcome);
        EXPECT_NE(completedOn, std::this_thread::get_id());
    }
    EXPECT_EQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST(FirebaseAnalyticsTest, RecordsTypedEventsInMemoryAndAsJsonLines) {
    testing::TempDir data;
    FirebaseAnalytics analytics(data.Path());
    analytics.LogEvent("battle_start", {{"event_name", std::string("battle_start")},
                                        {"user_level", std::int64_t{12}},
                                        {"passed_time_since_startup", 3.5}});
    // 0xFF cannot occur in UTF-8 and JSON text must be UTF-8, so the file gets U+FFFD, the bytes
    // EF BF BD, in its place.
    analytics.LogEvent("odd_text", {{"name", std::string("bad \xff byte")}});

    // An ASSERT, because the indexing below needs both events to exist.
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[0].parameters[1],
              (EventParameter{"user_level", std::int64_t{12}}));
    auto lines = ReadLines(data.Path() / FirebaseAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the raw text also pins the order of the parameters, which parsing into a JSON
    // object would hide.
    EXPECT_EQ(
        lines[0],
        R"({"event":"battle_start","parameters":{"event_name":"battle_start","user_level":12,)"
        R"("passed_time_since_startup":3.5}})");
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["parameters"]["name"], "bad \xef\xbf\xbd byte");
}

TEST(FirebaseAnalyticsTest, AFileThatCannotBeWrittenIsLoggedAndTheEventKept) {
    testing::TempDir data;
    engine::LogCapture log;
    // The parent folder does not exist, so the file cannot be created whatever rights the user
    // has.
    FirebaseAnalytics analytics(data.Path() / "missing" / "folder");
    analytics.LogEvent("session_start", {});
    EXPECT_EQ(analytics.Events().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not append the event"));
}

TEST(FirebaseCrashlyticsTest, ReportsAreFatalOnlyWhileTheSwitchIsOn) {
    engine::LogCapture log;
    FirebaseCrashlytics crashlytics;
    EXPECT_FALSE(crashlytics.ReportUncaughtExceptionsAsFatal());
    crashlytics.ReportUncaughtException("first");
    crashlytics.SetReportUncaughtExceptionsAsFatal(true);
    // Sends the report from a second thread; the join makes it complete before the reports are
    // read.
    std::thread([&] { crashlytics.ReportUncaughtException("second"); }).join();

    auto reports = crashlytics.Reports();
    ASSERT_EQ(reports.size(), 2u);
    // The flag is fixed when a report is made: turning the switch on later does not make the first
    // one fatal.
    EXPECT_FALSE(reports[0].fatal);
    EXPECT_TRUE(reports[1].fatal);
    EXPECT_EQ(reports[1].description, "second");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Crashlytics fatal report: second"));
}

TEST(PushTokenProviderTest, GivesTheConfiguredTokenOrFailsOnTheMainThread) {
    engine::MainThreadQueue queue;
    struct Case {
        std::optional<std::string> configured;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"StubToken", "StubToken"}, {"fcm-token-1", "fcm-token-1"}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        PushTokenProvider provider(queue, c.configured);
        // Needed beside token, since a failed request also delivers an empty optional and would
        // look like no callback.
        bool done = false;
        std::optional<std::string> token;
        provider.RequestToken([&](std::optional<std::string> t) {
            done = true;
            token = std::move(t);
        });
        EXPECT_FALSE(done);
        queue.Drain();
        EXPECT_TRUE(done);
        EXPECT_EQ(token, c.expected);
    }
    // Without a second argument the provider uses "StubToken".
    PushTokenProvider standard(queue);
    std::optional<std::string> token;
    standard.RequestToken([&](std::optional<std::string> t) { token = std::move(t); });
    queue.Drain();
    EXPECT_EQ(token, "StubToken");
}

}  // namespace
}  // namespace platform
