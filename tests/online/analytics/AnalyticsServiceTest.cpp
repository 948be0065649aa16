/*
 * Runs analytics events through AnalyticsService and compares what the Firebase sink and the
 * Facebook app-event sink recorded. The fixture stores a session number and device facts, then
 * adds the services; a test calls Start, may sign a user in, logs events and reads the records
 * back. Start divides the timeline, because an event logged before it is lost. Events pile up in
 * both sinks during a test, so checks go by index or by a remembered count. The decimal and
 * log-text tests at the end of their groups build plain values and need no world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Device.h"
#include "online/analytics/AnalyticsEvent.h"
#include "online/analytics/AnalyticsService.h"
#include "online/analytics/FacebookAnalyticsService.h"
#include "online/analytics/FacebookSdkModule.h"
#include "online/analytics/FirebaseAnalyticsService.h"
#include "online/user/UserDataService.h"
#include "platform/crypto/Sha256.h"
#include "tests/online/config/FirebaseWorld.h"

namespace Glimmets {
namespace {

using platform::EventParameter;
using platform::EventValue;
using platform::RecordedEvent;
using Names = std::vector<std::string>;

class AnalyticsServiceTest : public ::testing::Test, public testing::FirebaseWorld {
protected:
    // Preferences and device facts are written before the services are added, so a service that
    // reads them while starting sees these values. The stored session number is 6, which is why
    // the tests expect 7 once the service has started.
    AnalyticsServiceTest() {
        world.prefs().SetInt("SessionId", 6);
        PvP::PrefCacheSystem::PrefDataUtility::Initialize();
        engine::Device::SetModel("Pixel 7");
        engine::Device::SetOperatingSystem("Android OS 13");
        engine::Device::SetDpi(420);
        engine::Device::SetMaxTextureSize(4096);
        users = &Add<UserDataService>();
        Add<AnalyticsEvent>();
        analytics = &Add<AnalyticsService>();
        firebaseSink = &Add<FirebaseAnalyticsService>();
        Add<FacebookAnalyticsService>();
    }

    // Writes the user straight into UserDataService, with no request and no sign-in event. Both
    // emplace calls replace what was there, so a second call drops the earlier user and profile.
    // The profile's user is optional as well and needs its own emplace before the level can be
    // set.
    void SignIn(int id, std::string hashId, int level) {
        users->userData.userInfoData.emplace().user = User{id, std::move(hashId)};
        users->userData.profileData.emplace().user.emplace().level = level;
    }
    // Returns the whole record since the fixture was built, not just what came after the last
    // call.
    std::vector<RecordedEvent> FirebaseEvents() const { return firebaseSink->analytics().Events(); }
    static std::vector<RecordedEvent> AppEvents() { return FacebookSdkModule::Sdk().AppEvents(); }
    static Names NamesOf(const std::vector<EventParameter>& parameters) {
        Names names;
        for (const auto& parameter : parameters)
            names.push_back(parameter.name);
        return names;
    }
    // Returns the first parameter of that name. A missing name marks the test as failed but does
    // not stop it, and the caller goes on with a default value.
    static EventValue ValueOf(const RecordedEvent& event, const std::string& name) {
        for (const auto& parameter : event.parameters) {
            if (parameter.name == name)
                return parameter.value;
        }
        ADD_FAILURE() << "no parameter " << name;
        return {};
    }

    // Plain observers that the fixture never deletes. The test that destroys the object of the
    // analytics service must not touch that pointer afterwards.
    UserDataService* users = nullptr;
    AnalyticsService* analytics = nullptr;
    FirebaseAnalyticsService* firebaseSink = nullptr;
};

// The order counts, because the tests compare name lists as sequences. It also decides which names
// are lost when an event has too many entries.
const Names kGlobalParameters = {"user_hash",        "user_level", "device_id",
                                 "device_model",     "os_version", "device_platform",
                                 "max_texture_size", "device_dpi"};

// Takes the head by value, so a shared list such as kGlobalParameters is copied and stays
// unchanged. Calls can be nested to join three lists.
Names Concat(Names head, const Names& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Logs three events and changes the user's level between the second and the third, so that the
// first and last can show different levels.
TEST_F(AnalyticsServiceTest, EventsCarryTheTimeAndTheGlobalParametersInOrder) {
    Start();
    SignIn(42, "h42", 5);
    analytics->LogEvent({{"event_name", std::string("battle_start")}, {"mode", 7}});
    analytics->SendSessionStartMessage();
    // The level changes in place, without another sign-in. The first event must keep 5 and the
    // third must carry 6, which rules out a level remembered at sign-in or at the start.
    users->userData.profileData->user->level = 6;
    analytics->LogEvent({{"event_name", std::string("level_up")}});

    auto events = FirebaseEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "battle_start");
    // The event's own entries come first, in the order given, then the time, then the eight global
    // parameters.
    EXPECT_EQ(NamesOf(events[0].parameters),
              Concat({"event_name", "mode", "passed_time_since_startup"}, kGlobalParameters));
    EXPECT_EQ(ValueOf(events[0], "user_hash"), EventValue("h42"));
    EXPECT_EQ(ValueOf(events[0], "user_level"), EventValue(std::int64_t(5)));
    // A stable per-device digest; never the identifier, whose head is the device password.
    const std::string id = engine::Device::uniqueIdentifier();
    EXPECT_EQ(ValueOf(events[0], "device_id"), EventValue(platform::Sha256Hex(id)));
    EXPECT_EQ(std::get<std::string>(ValueOf(events[0], "device_id")).find(id.substr(0, 15)),
              std::string::npos);
    EXPECT_EQ(ValueOf(events[0], "device_model"), EventValue("Pixel 7"));
    EXPECT_EQ(ValueOf(events[0], "os_version"), EventValue("Android OS 13"));
    EXPECT_EQ(ValueOf(events[0], "device_platform"), EventValue("Android"));
    EXPECT_EQ(ValueOf(events[0], "max_texture_size"), EventValue(std::int64_t(4096)));
    // The density arrives as a floating-point number although it was set as 420, while the texture
    // size above arrives as a 64-bit integer. EventValue comparison tells these types apart.
    EXPECT_EQ(ValueOf(events[0], "device_dpi"), EventValue(420.0));
    // The time depends on the clock, so just its type is checked.
    EXPECT_TRUE(std::holds_alternative<double>(ValueOf(events[0], "passed_time_since_startup")));

    EXPECT_EQ(events[1].name, "session_start");
    // Here session_id follows the global parameters instead of standing with the event's own
    // entries, hence the nested Concat.
    EXPECT_EQ(NamesOf(events[1].parameters),
              Concat(Concat({"event_name", "passed_time_since_startup"}, kGlobalParameters),
                     {"session_id"}));
    // The value is text made by joining the two numbers: user 42 and session 7, which is the
    // stored 6 plus one, give "427".
    EXPECT_EQ(ValueOf(events[1], "session_id"), EventValue("427")) << "user 42, session 7";
    EXPECT_EQ(ValueOf(events[2], "user_level"), EventValue(std::int64_t(6))) << "read per event";
    EXPECT_EQ(AppEvents(), events) << "the app-event sink gets the same events";
}

// Without a user both parameters are still present but hold empty text. That holds for the level
// too, which is an integer once somebody is signed in.
TEST_F(AnalyticsServiceTest, BeforeSignInTheUserParametersAreEmpty) {
    Start();
    analytics->LogEvent({{"event_name", std::string("login_attempt")}});
    auto events = FirebaseEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(ValueOf(events[0], "user_hash"), EventValue(""));
    EXPECT_EQ(ValueOf(events[0], "user_level"), EventValue(""));
}

// One recorded event is expected in both sinks, so the early one is dropped and not queued for the
// start.
TEST_F(AnalyticsServiceTest, EventsLoggedBeforeTheStartAreNotSentLater) {
    analytics->LogEvent({{"event_name", std::string("too_early")}});
    Start();
    analytics->LogEvent({{"event_name", std::string("in_time")}});
    auto events = FirebaseEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "in_time");
    EXPECT_EQ(AppEvents().size(), 1u);
}

TEST_F(AnalyticsServiceTest, AFailedDependencyCheckDropsEveryEventButCountsTheSession) {
    // The status has to be in place before Start, so that the start-up meets the failed check.
    firebase->firebaseApp().SetDependencyStatus(platform::DependencyStatus::UnavailableOther);
    Start();
    SignIn(42, "h42", 5);
    // Ready does not mean that events arrive: the service reports ready here although both sinks
    // stay empty.
    EXPECT_TRUE(analytics->IsReady());
    analytics->LogEvent({{"event_name", std::string("battle_start")}});
    analytics->SendSessionStartMessage();
    // A pause after a good start would send application_pause, so this covers the session events
    // as well as the logged one.
    world.engine().SetApplicationPaused(true);
    EXPECT_TRUE(FirebaseEvents().empty());
    EXPECT_TRUE(AppEvents().empty());
    // The counter still moves from 6 to 7, so session numbers advance even on a device where
    // nothing can be sent.
    EXPECT_EQ(world.prefs().GetInt("SessionId"), 7);
}

TEST_F(AnalyticsServiceTest, PauseResumeAndTheEndOfTheServiceSendSessionEvents) {
    world.engine().SetApplicationPaused(true);  // not ready yet: nothing
    Start();
    world.engine().SetApplicationPaused(true);
    world.engine().SetApplicationPaused(false);
    // Destroyed at once, so that session_end is recorded before the sink is read below. The
    // Firebase sink outlives the analytics service here.
    engine::DestroyImmediate(&analytics->gameObject());
    Names names;
    for (const auto& event : FirebaseEvents())
        names.push_back(event.name);
    // Pausing and resuming are both sent under the name application_pause, hence the pair.
    EXPECT_EQ(names, (Names{"application_pause", "application_pause", "session_end"}));
}

// The event has 20 entries of its own, event_name and p1 to p19. The time makes 21, which leaves
// room for four of the eight global parameters; os_version and the three after it are cut.
TEST_F(AnalyticsServiceTest, FirebaseKeepsTheFirst25EntriesAndTheAppEventSinkSeesThemTrimmed) {
    Start();
    SignIn(42, "h42", 5);
    AnalyticsLog log = {{"event_name", std::string("big")}};
    Names own = {"event_name"};
    for (int i = 1; i < 20; ++i) {
        log.emplace_back("p" + std::to_string(i), i);
        own.push_back("p" + std::to_string(i));
    }
    analytics->LogEvent(log);
    auto events = FirebaseEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(NamesOf(events[0].parameters),
              Concat(own, {"passed_time_since_startup", "user_hash", "user_level", "device_id",
                           "device_model"}));
    EXPECT_EQ(AppEvents(), events);
}

// A value as a caller logs it and the form in which a sink should record it.
struct ValueCase {
    AnalyticsValue value;
    EventValue expected;
};

TEST_F(AnalyticsServiceTest, FirebaseTakesIntegersAndFloatsAsNumbersAndCutsLongTexts) {
    // Repeats whole pieces, so the count is in characters even when a piece is two or three bytes
    // long.
    auto repeat = [](std::size_t count, const std::string& piece) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    // A text of 100 characters passes whole, but one of 101 is cut to 99, not to 100. The limit
    // counts characters, not bytes: 100 three-byte characters make 300 bytes and stay whole, while
    // 101 two-byte ones are cut to 99. The fractions are exact in binary, so 1.5f equals the
    // double 1.5.
    const ValueCase cases[] = {
        {true, EventValue("True")},
        {false, EventValue("False")},
        {std::int32_t(7), EventValue(std::int64_t(7))},
        {std::int64_t(1) << 40, EventValue(std::int64_t(1) << 40)},
        {1.5f, EventValue(1.5)},
        {0.25, EventValue(0.25)},
        {AnalyticsValue{}, EventValue("")},
        {repeat(99, "a"), EventValue(repeat(99, "a"))},
        {repeat(100, "a"), EventValue(repeat(100, "a"))},
        {repeat(101, "a"), EventValue(repeat(99, "a"))},
        {repeat(150, "a"), EventValue(repeat(99, "a"))},
        {repeat(101, "\xC3\xA9"), EventValue(repeat(99, "\xC3\xA9"))},  // never splits a character
        {repeat(100, "\xE2\x82\xAC"), EventValue(repeat(100, "\xE2\x82\xAC"))},
    };
    Start();
    for (const ValueCase& c : cases)
        analytics->LogEvent({{"event_name", std::string("typed")}, {"value", c.value}});
    auto events = FirebaseEvents();
    // Stops the test on a wrong count, because the loop indexes both lists together.
    ASSERT_EQ(events.size(), std::size(cases));
    // Index 1 is the logged value, since event_name is the first entry and own entries keep their
    // order.
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].parameters[1].value, cases[i].expected) << "case " << i;
}

TEST_F(AnalyticsServiceTest, EnumerationsReachTheSinksByNameAndDecimalsAsNumbers) {
    const std::string longName(120, 'E');
    // The 120-character enumeration name stays whole where a text of that length would be cut to
    // 99. A decimal is its first number divided by ten to the power of the second, so (150, 2) is
    // 1.5. With scale 0 it still arrives as a double, 7.0, not as an integer.
    const ValueCase cases[] = {
        {AnalyticsEnum("Deathmatch"), EventValue("Deathmatch")},
        {AnalyticsEnum(longName), EventValue(longName)},  // not a text: never cut
        {AnalyticsDecimal(150, 2), EventValue(1.5)},
        {AnalyticsDecimal(-5, 3), EventValue(-0.005)},
        {AnalyticsDecimal(7, 0), EventValue(7.0)},
    };
    Start();
    for (const ValueCase& c : cases)
        analytics->LogEvent({{"event_name", std::string("typed")}, {"value", c.value}});
    auto firebase = FirebaseEvents();
    auto app = AppEvents();
    ASSERT_EQ(firebase.size(), std::size(cases));
    ASSERT_EQ(app.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ValueOf(firebase[i], "value"), cases[i].expected) << "case " << i;
        EXPECT_EQ(ValueOf(app[i], "value"), cases[i].expected) << "case " << i;
    }
}

TEST(AnalyticsDecimalTest, KeepsTheDigitsOfItsScale) {
    // The scale is the number of digits after the point, kept even when they are zeros: (150, 2)
    // gives "1.50". Small values are padded, so (-5, 3) gives "-0.005". INT64_MIN has no positive
    // counterpart in 64 bits, so its sign cannot simply be flipped before the digits are written.
    const std::pair<AnalyticsDecimal, const char*> cases[] = {
        {AnalyticsDecimal(150, 2), "1.50"},
        {AnalyticsDecimal(-5, 3), "-0.005"},
        {AnalyticsDecimal(7, 0), "7"},
        {AnalyticsDecimal(0, 2), "0.00"},
        {AnalyticsDecimal(INT64_MIN, 18), "-9.223372036854775808"},
    };
    for (const auto& [decimal, text] : cases)
        EXPECT_EQ(decimal.ToString(), text);
    // The scales -1 and 19 lie just outside 0 and 18, which the cases above accept.
    EXPECT_THROW(AnalyticsDecimal(1, -1), std::invalid_argument);
    EXPECT_THROW(AnalyticsDecimal(1, 19), std::invalid_argument);
}

TEST_F(AnalyticsServiceTest, TheTutorialEventsAlsoGoOutAsStandardAppEvents) {
    const std::pair<std::string, Names> cases[] = {
        {"tutorial_start", {"tutorial_start", "CompletedRegistration"}},
        {"tutorial_finished", {"tutorial_finished", "CompletedTutorial"}},
        {"battle_end", {"battle_end"}},
    };
    Start();
    for (const auto& c : cases) {
        // Events of earlier cases remain in the sink, so the case looks from this count onward: 0,
        // then 2, then 4.
        std::size_t before = AppEvents().size();
        analytics->LogEvent({{"event_name", c.first}});
        auto events = AppEvents();
        Names names;
        for (std::size_t i = before; i < events.size(); ++i) {
            names.push_back(events[i].name);
            // The standard event repeats the parameters of the event it accompanies, event_name
            // included.
            EXPECT_EQ(events[i].parameters, events[before].parameters);
        }
        EXPECT_EQ(names, c.second);
    }
}

TEST(AnalyticsDataTest, TheEventNameAndTheTextForLogs) {
    // The name is found by its key and not by position, as it stands second here. Data without
    // that key is called "unknown".
    AnalyticsData named({{"score", 3}, {"event_name", std::string("win")}});
    EXPECT_EQ(named.GetEventName(), "win");
    EXPECT_EQ(AnalyticsData({{"score", 3}}).GetEventName(), "unknown");

    AnalyticsData data({{"event_name", std::string("a\nb\n")},
                        {"ratio", 0.5f},
                        {"big", 2.5},
                        {"ok", true},
                        {"price", AnalyticsDecimal(199, 2)},
                        {"mode", AnalyticsEnum("Duel")},
                        {"none", AnalyticsValue{}}});
    // The text is meant for reading and is not strict JSON. Floats are quoted but doubles are not,
    // booleans are capitalised, enumeration names stand bare and an empty value leaves nothing
    // after the colon. A newline inside a text stays as it is, while the one at its end is
    // dropped.
    EXPECT_EQ(AnalyticsService::GetAnalyticsDataMessage(data),
              "{\"event_name\":\"a\nb\",\n\"ratio\":\"0.5\",\n\"big\":2.5,\n\"ok\":True,\n"
              "\"price\":1.99,\n\"mode\":Duel,\n\"none\":\n}");
}

}  // namespace
}  // namespace Glimmets
