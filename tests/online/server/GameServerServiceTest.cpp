/*
 * Drives the game server facade over the fake backend and checks both what is sent and how answers
 * and failures are handled. The request tests compare the recorded path and form right after a
 * call, without running a frame. The retry tests queue a run of failures and replies for one path,
 * then step the world, since answers arrive and pauses pass only while frames run. Requests are
 * counted from the last clearing of the records, which the fixture does once after start-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::FormFields;

class GameServerServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start(false);
        // Starting the services may already have sent a request, which would spoil the exact
        // counts below.
        backend.ClearRecords();
    }
    GameServerService& Facade() { return *GameServerService::Instance(); }
    // The one request so far, checked against its path and form.
    void ExpectOnlyRequest(const std::string& path, const std::optional<FormFields>& form) {
        auto paths = backend.Paths();
        // Comparing the whole list also catches a second, unwanted request. The assertion has to
        // be fatal, because the next line reads the first match without checking that there is
        // one.
        ASSERT_EQ(paths, std::vector<std::string>{path});
        EXPECT_EQ(backend.RequestsTo(path)[0].form, form) << path;
    }

    testing::BackendWorld backend;
};

// The path is given without the base address. An empty optional means that the request carries no
// form at all, which is not the same as a form without fields.
struct CallCase {
    const char* name;
    std::function<void(GameServerService&, UserDataService&)> call;
    const char* path;
    std::optional<FormFields> form;
};

TEST_F(GameServerServiceTest, EveryCallPostsItsPathAndFormKeysInOrder) {
    // Taken out ahead of the table so that the lambdas can hold plain pointers; the backend owns
    // both events and outlives the cases.
    auto* selected = &backend.Get<SelectedGlimmetChangeSuccessEvent>();
    auto* started = &backend.Get<BattleStartReceivedEvent>();
    // Form fields are compared as a sequence, so their order counts as well as their values. The
    // two battle starts differ in the room: an empty room text leaves the "ri" key out, while "42"
    // adds it after "gm".
    const std::vector<CallCase> cases = {
        {"login", [](auto& f, auto&) { f.User_Login("name", "secret"); }, "/v1/user/login",
         FormFields{{"u", "name"}, {"p", "secret"}}},
        {"register or login",
         [](auto& f, auto&) { f.User_RegisterOrLogin("name", "secret", "name@mail"); },
         "/v1/user/checkEmail", FormFields{{"u", "name"}, {"p", "secret"}, {"e", "name@mail"}}},
        {"profile", [](auto& f, auto&) { f.User_Profile("H1", nullptr, nullptr); },
         "/v2/user/profile", FormFields{{"u", "H1"}}},
        {"user name", [](auto& f, auto&) { f.User_Update_Username("Bob B", nullptr, nullptr); },
         "/v1/user/update/username", FormFields{{"un", "Bob B"}}},
        {"feedback", [](auto& f, auto&) { f.User_Feedback(1, "great game", nullptr, nullptr); },
         "/v1/user/feedback", FormFields{{"ft", "1"}, {"d", "great game"}}},
        {"chat", [](auto& f, auto&) { f.User_Chat("[{\"a\":1}]", nullptr, nullptr); }, "/chat",
         FormFields{{"msg", "[{\"a\":1}]"}}},
        {"device token", [](auto& f, auto&) { f._user.SendDeviceToken("fcm-7"); },
         "/v1/user/device", FormFields{{"d", "fcm-7"}}},
        {"catalogue", [](auto& f, auto& u) { f.Glimmet_All(u.userData); }, "/glimmets",
         std::nullopt},
        {"selection", [selected](auto& f, auto&) { f.Glimmet_SetSelected(5, selected); },
         "/v1/user/set/glimmy", FormFields{{"id", "5"}}},
        {"level upgrade", [](auto& f, auto&) { f.Glimmet_Upgrade_Level(3, nullptr, nullptr); },
         "/v1/glimmy/level/upgrade", FormFields{{"p", "3"}}},
        {"evolution upgrade",
         [](auto& f, auto&) { f._glimmet.UpgradeEvolution(4, nullptr, nullptr); },
         "/v1/glimmy/evolution/upgrade", FormFields{{"p", "4"}}},
        {"battle start", [started](auto& f, auto&) { f.Battle_Start(7, "", started); },
         "/v1/battle/start", FormFields{{"gm", "7"}}},
        {"battle start in a room", [started](auto& f, auto&) { f.Battle_Start(11, "42", started); },
         "/v1/battle/start", FormFields{{"gm", "11"}, {"ri", "42"}}},
        {"quests", [](auto& f, auto&) { f.Quest.GetUserQuests(nullptr, nullptr); },
         "/userQuest/get", std::nullopt},
        {"trophy items", [](auto& f, auto&) { f.Trophy.GetAllTrophyItems(nullptr, nullptr); },
         "/v1/trophy/items", std::nullopt},
        {"claimed trophies", [](auto& f, auto&) { f.Trophy.GetUserTrophies(nullptr, nullptr); },
         "/v1/user/trophies", std::nullopt},
        {"trophy claim", [](auto& f, auto&) { f.Trophy.SetUserTrophy(9, nullptr, nullptr); },
         "/v1/user/trophy", FormFields{{"ti", "9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the call under test is the only request on record. No
        // frame runs in this loop, which keeps replies and retries out of it.
        backend.ClearRecords();
        c.call(Facade(), backend.Get<UserDataService>());
        ExpectOnlyRequest(c.path, c.form);
    }
}

TEST_F(GameServerServiceTest, TheBattleResultSendsTheSixteenKeysOfTheLog) {
    // The battle id "bi" is taken from this static value and not from the log, so it has to be set
    // before the call.
    PvpPersistentSceneData::RoomId = 55;
    PvP::Data::BattleLog log;
    log.GameMode = 7;
    log.GlimmyId = 3;
    log.UserRank = 1;
    log.IsRematch = true;
    log.KillCount = 4;
    log.DeadCount = 2;
    log.HealAmount = 120;
    log.Skill1Damage = 300;
    log.Skill2Damage = 150;
    log.Skill3Damage = 75;
    log.HighestKillStreak = 3;
    log.RageTime = 12;
    // The fraction is cut off and not rounded: 93.8 is sent as "93".
    log.BattleTime = 93.8f;
    Facade().Quest.SetUserQuest(log, nullptr, nullptr);

    // Counters left unset in the log are still sent: "csc" and "wrc" appear as "0", so the form
    // keeps its sixteen keys whatever happened in the battle.
    ExpectOnlyRequest("/v1/battle/result", FormFields{{"bi", "55"},
                                                      {"gm", "7"},
                                                      {"pi", "3"},
                                                      {"ur", "1"},
                                                      {"ir", "true"},
                                                      {"kc", "4"},
                                                      {"dc", "2"},
                                                      {"csc", "0"},
                                                      {"ha", "120"},
                                                      {"s1d", "300"},
                                                      {"s2d", "150"},
                                                      {"s3d", "75"},
                                                      {"hks", "3"},
                                                      {"wrc", "0"},
                                                      {"rt", "12"},
                                                      {"gt", "93"}});
    EXPECT_TRUE(backend.world.log().Contains(
        LogLevel::Info, "Sending battle log: Request Parameters: \nbi= 55 \ngm= 7 \n"));
    EXPECT_EQ(GS::Quest::BattleResultForm({}).back(),
              (std::pair<std::string, std::string>{"gt", "0"}));
}

TEST_F(GameServerServiceTest, TheCatalogueIsRetriedWithGrowingPausesUntilItArrives) {
    auto& users = backend.Get<UserDataService>();
    // The four outcomes are used up in this order. A reply that cannot be parsed counts as a
    // failure just like a lost one, so three tries fail before the fourth succeeds.
    backend.NoReply("/glimmets");
    backend.Reply("/glimmets", "not json");
    backend.NoReply("/glimmets");
    backend.Reply("/glimmets", R"([{"id":1,"assetCode":"bubo"},{"id":2,"assetCode":"croco"}])");
    Facade().Glimmet_All(users.userData, &users);

    // Each failure is answered a frame later; the next try follows 0.5 s, 1 s, then 2 s on.
    const std::pair<double, std::size_t> timeline[] = {{0.1, 1}, {0.5, 2}, {0.9, 2},
                                                       {0.2, 3}, {1.8, 3}, {0.3, 4}};
    // The steps add up to 0.1, 0.6, 1.5, 1.7, 3.5 and 3.8 s. With pauses of 0.5, 1 and 2 s, plus
    // the frames that bring the answers, the tries fall due a little after 0.5, 1.5 and 3.5 s. The
    // checks at 1.5 and 3.5 s therefore still see the old count, which shows that the pauses grow.
    for (const auto& [seconds, requests] : timeline) {
        backend.Step(seconds);
        EXPECT_EQ(backend.RequestsTo("/glimmets").size(), requests);
    }
    // Long enough for a further try after a doubled pause of 4 s, so an unchanged count shows that
    // success ended the retries.
    backend.Step(10);
    EXPECT_EQ(backend.RequestsTo("/glimmets").size(), 4u);
    ASSERT_EQ(users.userData.allGlimmets.size(), 2u);
    EXPECT_EQ(users.userData.allGlimmets[1].assetCode, "croco");
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Info, "All Glimmets failed. Retrying.. Error: "));
}

TEST_F(GameServerServiceTest, ANullCatalogueIsEmptyAndAGoneOwnerEndsTheRetries) {
    auto& users = backend.Get<UserDataService>();
    // Filled beforehand, so that an empty list afterwards can only come from the null reply.
    users.userData.allGlimmets.resize(3);
    backend.Reply("/glimmets", "null");
    Facade().Glimmet_All(users.userData, &users);
    backend.Step(0.1);
    EXPECT_TRUE(users.userData.allGlimmets.empty());

    engine::GameObject& owner = backend.world.Create("Owner");
    UserData own;
    backend.NoReply("/glimmets");
    Facade().Glimmet_All(own, &owner);
    // Brings in the failure, so that a retry is waiting when its owner is destroyed in the next
    // line.
    backend.Step(0.1);
    engine::DestroyImmediate(&owner);
    backend.Step(6);
    // One request belongs to the null catalogue and one to the destroyed owner. The records were
    // not cleared in between, so a third would be either a retry after null, which counts as
    // success, or a retry that outlived its owner.
    EXPECT_EQ(backend.RequestsTo("/glimmets").size(), 2u);
}

TEST_F(GameServerServiceTest, ABattleStartIsRetriedWithItsOwnArguments) {
    std::vector<std::string> replies;
    auto& started = backend.Get<BattleStartReceivedEvent>();
    started.Subscribe([&](std::string reply) { replies.push_back(reply); });
    // A lost request and a status of 500 both lead to another try; the third answer ends the run.
    backend.NoReply("/v1/battle/start");
    backend.Reply("/v1/battle/start", "{}", 500, "Server Error");
    backend.Reply("/v1/battle/start", R"({"host":"127.0.0.1","port":"6930","roomId":4})");
    Facade().Battle_Start(9, "17", &started);
    backend.Step(0.45);
    // At 0.45 s the first failure is in, but the pause before the next try has not yet passed.
    EXPECT_EQ(backend.RequestsTo("/v1/battle/start").size(), 1u);
    backend.Step(2);
    auto requests = backend.RequestsTo("/v1/battle/start");
    ASSERT_EQ(requests.size(), 3u);
    // Game mode and room have to be kept through the pauses, so each of the three requests must
    // carry the same two fields.
    for (const auto& request : requests)
        EXPECT_EQ(request.form, (FormFields{{"gm", "9"}, {"ri", "17"}}));
    // The event carries the raw reply text and fires just once: the two failures reach the log but
    // not the subscribers.
    EXPECT_EQ(replies,
              std::vector<std::string>{R"({"host":"127.0.0.1","port":"6930","roomId":4})"});
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Error, "Failed to start battle: "));
}

TEST_F(GameServerServiceTest, TheSelectionFiresItsEventWithTheOutcome) {
    std::vector<bool> outcomes;
    auto& event = backend.Get<SelectedGlimmetChangeSuccessEvent>();
    event.Subscribe([&](bool ok) { outcomes.push_back(ok); });
    // Both calls go out before either is answered, and the replies are matched to them in order: 5
    // succeeds and 6 gets the 404. The body of the first is no JSON, yet the outcome is true, so
    // the status alone decides.
    backend.Reply("/v1/user/set/glimmy", "ignored");
    backend.Reply("/v1/user/set/glimmy", "", 404, "Not Found");
    Facade().Glimmet_SetSelected(5, &event);
    Facade().Glimmet_SetSelected(6, &event);
    backend.Step(0.1);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(GameServerServiceTest, TheDeviceTokenIsSentOnlyWhenThePlatformGivesOne) {
    // This call asks the platform for the token. Here there is none, so it ends with a log line
    // and no request.
    Facade().User_SendDeviceToken();
    backend.Step(0.1);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Send Device Token"));
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Info, "Device Token is null or you are in editor."));
    EXPECT_TRUE(backend.Paths().empty());

    backend.Reply("/v1/user/device", "");
    // Goes past the platform lookup with a token in hand, which makes the sending half testable
    // here.
    Facade()._user.SendDeviceToken("fcm-1");
    backend.Step(0.1);
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Info, "Successfully inserted device token."));
}

TEST_F(GameServerServiceTest, TheFacadeIsReachableThroughItsInstanceUntilDestroyed) {
    EXPECT_EQ(GameServerService::Instance(), &backend.Get<GameServerService>());
    // Destroying the object has to clear the static instance as well, or callers would be left
    // with a dangling pointer instead of null.
    engine::DestroyImmediate(&backend.Get<GameServerService>().gameObject());
    EXPECT_EQ(GameServerService::Instance(), nullptr);
}

}  // namespace
}  // namespace Glimmets
