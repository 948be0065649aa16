/*
 * Checks how a start message becomes a battle: who controls each character, where it stands, which
 * way it faces and what it is called. A message that cannot be set up must leave no characters and
 * request the lobby once. Other tests cover a map that appears late, a contagion bot taking over a
 * participant's place, tweens killed when the battle scene loads, and the kill reports sent for
 * deaths. Settings such as spawn lists, preferences or a missing map are put in place before the
 * start message, because the set-up reads them then.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "online/protocol/Json.h"
#include "tests/battle/support/SceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

// Degrees from the +z axis. Facing along -z may come out as 180 or -180 depending on the sign of a
// tiny x, so callers compare the absolute value.
float Yaw(const PvPCharacterStateMachine& character) {
    const engine::Vector3 forward = character.transform().forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// The local user is 1. Whoever hosts runs the bots: they are localAI on the host and remoteAI on a
// guest.
TEST(BattleSetUpTest, PlayerTypesAndRivalsFollowTheHostOfTheStartMessage) {
    struct Case {
        const char* what;
        int host;
        std::vector<Participant> users;
        std::vector<Types> types;  // of users 2 and 3
        bool rivalExists;
    };
    // A rival exists if anything is controlled elsewhere. The guest case has only bots beside the
    // player, yet counts as having one, because another client hosts them. That host, user 4, is
    // not among the participants.
    const Case cases[] = {
        {"host with bots",
         1,
         {{1}, {2, 0, true}, {3, 0, true}},
         {Types::localAI, Types::localAI},
         false},
        {"guest with bots",
         4,
         {{1}, {2, 0, true}, {3, 0, true}},
         {Types::remoteAI, Types::remoteAI},
         true},
        {"host with a human", 1, {{1}, {2}, {3, 0, true}}, {Types::rival, Types::localAI}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneWorld w;
        w.Start(SceneWorld::MakeStart(c.host, c.users));
        ASSERT_NE(w.Player(), nullptr);
        EXPECT_EQ(w.Player()->PlayerType, Types::player);
        EXPECT_EQ(w.Character(2)->PlayerType, c.types[0]);
        EXPECT_EQ(w.Character(3)->PlayerType, c.types[1]);
        EXPECT_EQ(w.transport->IsRivalExists.load(), c.rivalExists);
        EXPECT_EQ(w.roster->HostUserId, c.host);
        EXPECT_EQ(w.sync->AmIHost(), c.host == 1);
        // Collects the ids as the roster iterates, so the check covers its order as well as its
        // contents.
        std::vector<int> order;
        for (const auto& [id, ref] : w.roster->AllPlayers)
            order.push_back(id);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "the local player first";
        EXPECT_EQ(w.battleStarts, 1);
        EXPECT_EQ(w.map->specialSettings, 1);
    }
}

TEST(BattleSetUpTest, SpawnPointsAreCountedByTeamAndTeamTwoFacesTheOtherWay) {
    // The local user is 2 here, which puts the player in team 2 with bot 4.
    SceneWorld w(2);
    w.Start(SceneWorld::MakeStart(1, {{1, 1}, {2, 2}, {3, 1}, {4, 2, true}}));
    // List 0 at (0..2, 0, 5), list 1 at (10..12, 0, 5).
    EXPECT_EQ(w.Character(1)->transform().position(), engine::Vector3(0, 0, 5));
    // Places are counted within a team, not over the whole roster. User 2 is the first of team 2
    // and gets (10, 0, 5); user 3 is the second of team 1 and gets (1, 0, 5).
    EXPECT_EQ(w.Character(2)->transform().position(), engine::Vector3(10, 0, 5));
    EXPECT_EQ(w.Character(3)->transform().position(), engine::Vector3(1, 0, 5));
    EXPECT_EQ(w.Character(4)->transform().position(), engine::Vector3(11, 0, 5));
    EXPECT_NEAR(Yaw(*w.Character(1)), 0, 1e-3);
    EXPECT_NEAR(std::abs(Yaw(*w.Character(2))), 180, 1e-3);
    EXPECT_NEAR(std::abs(Yaw(*w.Character(4))), 180, 1e-3);
    EXPECT_EQ(w.Player()->Team, 2);
    EXPECT_EQ(w.Bot(4)->teamMateOf, 2) << "a team-mate shows as one";
    EXPECT_EQ(w.Bot(3)->teamMateOf, -1);
}

TEST(BattleSetUpTest, ThePlayersNameIsShownOnlyOnceChangedAndOthersGetBotNames) {
    for (int changed : {0, 1}) {
        SceneWorld w;
        // Set before the start, when the player's name is chosen.
        engine::PlayerPrefs::SetInt("IsUsernameChanged", changed);
        StartCommand start = SceneWorld::MakeStart(1, {{1}, {2}, {3, 0, true}});
        w.Start(start);
        EXPECT_EQ(w.Player()->UserName, changed ? "Player One" : "Player");
        const std::vector<std::string> botNames = {"Ace", "Bolt", "Comet", "Dash"};
        // User 2 is a human rival, but gets a name from the bot list just like bot 3.
        for (int id : {2, 3}) {
            const std::string& name = w.Character(id)->UserName;
            EXPECT_NE(std::find(botNames.begin(), botNames.end(), name), botNames.end()) << name;
        }
        EXPECT_NE(w.Character(2)->UserName, w.Character(3)->UserName);
    }
}

TEST(BattleSetUpTest, AContagionBotStandsWhereItIsGivenInThePlaceOfItsParticipantsCharacter) {
    SceneWorld w;
    StartCommand start = SceneWorld::MakeStart(1, {{1}, {2}, {3, 0, true}});
    w.Start(start);
    Rival rival = start.users[1];
    // This reference turns null once its object is destroyed, so it can show after the next frame
    // that the old character is gone.
    engine::Ref<PvPCharacterStateMachine> replaced = w.Character(2);
    auto* bot = w.roster->InstantiateContagionBot({4, 0, -3}, rival, Types::localAI);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(w.Character(2), bot) << "in place of the participant's character";
    // Still three, as the bot takes over the entry of user 2 and adds none.
    EXPECT_EQ(w.roster->AllPlayers.size(), 3u);
    EXPECT_EQ(bot->transform().position(), engine::Vector3(4, 0, -3));
    EXPECT_EQ(bot->PlayerType, Types::localAI);
    EXPECT_EQ(bot->Id, 2);
    EXPECT_FALSE(bot->UserName.empty());
    EXPECT_EQ(w.Count("CONTAGION User no = 2 playerType = localAI"), 1);
    w.world.Frame();
    EXPECT_FALSE(replaced) << "no second character of one participant";

    // An asset code with no template makes the creation fail. The roster must then keep the
    // character it had.
    rival.glimmy->Glimmy->assetCode = "NOPE";
    EXPECT_EQ(w.roster->InstantiateContagionBot({0, 0, 0}, rival, Types::localAI), nullptr);
    EXPECT_EQ(w.Character(2), bot) << "nothing replaced by a bot that could not be made";
}

TEST(BattleSetUpTest, BotNamesAreTrimmedSkipEmptyLinesAndComeBackNumberedWhenTaken) {
    engine::testing::TestWorld world;
    auto& names = world.Create("names").AddComponent<RandomNameGenerator>();
    // Holds spaces around a name, a Windows line ending, an empty line and a line with only a tab;
    // two names should remain.
    names._textAsset = "  Ace \r\n\n\t\nBolt\n";
    names.Init();
    EXPECT_EQ(names.Names(), (std::vector<std::string>{"Ace", "Bolt"}));
    std::vector<std::string> drawn;
    // Six draws from two names: the first two use up the plain ones, in either order, and the
    // other four must be numbered.
    for (int i = 0; i < 6; ++i)
        drawn.push_back(names.GetRandomName());
    std::vector<std::string> firstTwo(drawn.begin(), drawn.begin() + 2);
    std::sort(firstTwo.begin(), firstTwo.end());
    EXPECT_EQ(firstTwo, (std::vector<std::string>{"Ace", "Bolt"})) << "plain names first";
    std::sort(drawn.begin(), drawn.end());
    // std::unique only finds neighbours that are equal, so the list is sorted first.
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end()) << "none given twice";
    for (const auto& name : drawn)
        EXPECT_TRUE(name.rfind("Ace", 0) == 0 || name.rfind("Bolt", 0) == 0) << name;

    // With no usable line the generator falls back to "Bot" and numbers it from the second draw.
    names._textAsset = "\n \n";
    names.Init();
    EXPECT_EQ(names.GetRandomName(), "Bot");
    EXPECT_EQ(names.GetRandomName(), "Bot 2");
}

TEST(BattleSetUpTest, AStartMessageThatCannotBeSetUpLoadsTheLobbyAndMakesNothing) {
    struct Case {
        const char* what;
        std::vector<Participant> users;
        std::vector<int> spawnLists;
        const char* reason;
    };
    // The spawn lists give the number of points per team. In the third case team 2 has two users
    // but a single point.
    const Case cases[] = {
        {"without the signed-in user", {{2}, {3}}, {3, 3}, "takes no part"},
        {"a creature without a template", {{1}, {2, 0, false, "NOPE"}}, {3, 3}, "has no template"},
        {"too few spawn points", {{1, 1}, {2, 2}, {3, 2}}, {3, 1}, "spawn points"},
        {"a user twice", {{1}, {2}, {2}}, {3, 3}, "takes part twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneWorld w;
        w.SetSpawnLists(c.spawnLists);
        w.Start(SceneWorld::MakeStart(1, c.users));
        // Extra frames give a late battle start or a repeated lobby request time to show up.
        w.world.Frames(5);
        EXPECT_TRUE(w.roster->AllPlayers.empty());
        EXPECT_EQ(w.Player(), nullptr);
        EXPECT_EQ(w.battleStarts, 0);
        EXPECT_FALSE(w.mapCreator->IsResponseMessageReceived());
        ASSERT_EQ(w.sceneRequests.size(), 1u);
        EXPECT_EQ(w.sceneRequests[0].type, SceneTypes::PvP_Base);
        EXPECT_EQ(w.sceneRequests[0].action, LoadSceneAction::KillAll);
        bool logged = false;
        for (const auto& entry : w.world.log().Entries())
            logged = logged || entry.text.find(c.reason) != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST(BattleSetUpTest, TheBattleSceneArrivingKillsEveryTweenButTheExemptOnes) {
    SceneWorld w;
    w.Start(std::nullopt);
    int ran = 0;
    auto& owner = w.world.Create("owner");
    // The two calls add 1 and 10, so the sum tells which of them ran: 10 means only the exempt one
    // survived.
    engine::Tweens::DelayedCall(owner, 0.5f, [&] { ran += 1; });
    engine::Tweens::DelayedCall(owner, 0.5f, [&] { ran += 10; }).SetKillAllExempt();
    w.world.engine().scenes().Register("PvPScene", 7, nullptr);
    w.world.engine().scenes().LoadScene("PvPScene");
    // Well past the half-second delay, so a tween that was still alive would have run.
    w.world.Step(1);
    EXPECT_EQ(ran, 10);
}

TEST(BattleSetUpTest, TheSetUpWaitsForAMapThatWakesLaterButNotForEver) {
    for (bool wakes : {true, false}) {
        SCOPED_TRACE(wakes ? "the map wakes" : "no map");
        SceneWorld w;
        // Removes the map at once and clears the pointer to it, so that nothing uses the destroyed
        // object.
        engine::DestroyImmediate(&w.map->gameObject());
        w.map = nullptr;
        w.Start(SceneWorld::MakeStart(1, {{1}, {2}}));
        // Within the wait, a missing map is no failure yet: no battle starts and no lobby is
        // requested.
        w.world.Step(1);
        EXPECT_TRUE(w.sceneRequests.empty());
        EXPECT_EQ(w.battleStarts, 0);
        if (wakes)
            w.ReplaceMap();
        // With the second already spent this passes the limit. A map that woke in time gives a
        // battle with two characters; without one the message is refused.
        w.world.Step(PvPMapCreator::kMapWaitSeconds);
        EXPECT_EQ(w.battleStarts, wakes ? 1 : 0);
        EXPECT_EQ(w.roster->AllPlayers.size(), wakes ? 2u : 0u);
        ASSERT_EQ(w.sceneRequests.size(), wakes ? 0u : 1u);
        EXPECT_EQ(w.Count("Start message refused: no map is loaded; back to the lobby"),
                  wakes ? 0 : 1);
    }
}

TEST(BattleSetUpTest, NoStartMessageLoadsTheLobby) {
    SceneWorld w;
    w.Start(std::nullopt);
    w.world.Frames(3);
    EXPECT_EQ(w.battleStarts, 0);
    ASSERT_EQ(w.sceneRequests.size(), 1u);
    EXPECT_EQ(w.sceneRequests[0].type, SceneTypes::PvP_Base);
}

TEST(BattleSetUpTest, EveryDeathIsReportedWithKAndOnlyARealKillerIsCredited) {
    SceneWorld w;
    ASSERT_TRUE(w.Connect());
    w.Start(SceneWorld::MakeStart(1, {{1}, {2, 0, true}, {3, 0, true}}));
    auto* killer = w.Character(2);
    auto* victim = w.Character(3);
    // The event takes the victim first, then the killer, while the message sent lists the killer
    // first.
    w.deadEvent->Fire({victim, killer});
    // A character that killed itself is reported with its own id on both sides, but gains no kill
    // for it.
    w.deadEvent->Fire({killer, killer});
    auto* gone = &w.world.Create("gone").AddComponent<TestCharacter>();
    // Taken before the object is destroyed, so the event carries a reference that has gone null.
    // The death is still reported, with -2 as the killer.
    engine::Ref<PvPCharacterStateMachine> goneRef(gone);
    engine::DestroyImmediate(&gone->gameObject());
    w.deadEvent->Fire({victim, goneRef});

    std::vector<std::string> kills;
    for (const auto& m : w.MessagesSent())
        if (m.find("\"k\"") != std::string::npos)
            kills.push_back(m);
    EXPECT_EQ(kills, (std::vector<std::string>{R"({"c":"k","killer":2,"victim":3})",
                                               R"({"c":"k","killer":2,"victim":2})",
                                               R"({"c":"k","killer":-2,"victim":3})"}));
    // The highest streak keeps the one real kill, while the current streak went back to zero when
    // the killer died.
    EXPECT_EQ(killer->CombatController->HighestKillStreak, 1)
        << "its own death raised nothing, then reset its streak";
    EXPECT_EQ(killer->CombatController->_killStreak, 0);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
