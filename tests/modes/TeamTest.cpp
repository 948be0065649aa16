/*
 * Checks the team HUD, which is driven by deaths and by the server's new-round messages. A round
 * message fills the next score icon, shows a popup and freezes play; timed steps then hide the
 * popup, put the characters on spawn points and unfreeze. Until then a dead local player watches a
 * living team mate. The deciding round, the end of the game or the HUD's destruction cuts that
 * chain short, and a reconnection fills in a missed round. TeamBattle sets up three against two
 * and runs Init, and the tests step to moments between the stages.
 */
#include <gtest/gtest.h>

#include "battle/characters/buffs/CharacterDebuffs.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"

#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/SpriteRegistry.h"
#include "modes/team/TeamCombatInterface.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using UI::TeamCombatInterface;

// team1 and team2 are the rounds each team has won so far, and the spawn lists hold user ids. The
// defaults fit a TeamBattle whose player is in team 1.
std::string NewRound(int team1, int team2, std::vector<int> spawn1 = {1, 2, 3},
                     std::vector<int> spawn2 = {4, 5}) {
    NewRoundCommand nr;
    nr.team1 = team1;
    nr.team2 = team2;
    nr.spawn1 = std::move(spawn1);
    nr.spawn2 = std::move(spawn2);
    return Json::Serialize(nr);
}

// The local player (1) with 2 and 3 in team `playerTeam`, 4 and 5 in the other.
struct TeamBattle {
    explicit TeamBattle(int playerTeam = 1) : player(w.Player(playerTeam)) {
        int other = playerTeam == 1 ? 2 : 1;
        mates = {&w.Character(2, playerTeam), &w.Character(3, playerTeam)};
        enemies = {&w.Character(4, other), &w.Character(5, other)};
        w.battle.cameras->SelectedCamera =
            &w.battle.world.Create("vcam").AddComponent<engine::VirtualCamera>();
        hud = &w.MakeHud<TeamCombatInterface>();
        hud->_killInfoPanelController = feed = &w.Widget<FakeKillFeed>("feed");
        hud->CombatPanel = &w.Object("combat panel");
        hud->SpectatingText = &w.Object("spectating", false);
        for (int i = 0; i < 3; ++i)
            hud->_scoreBoardIcons.emplace_back(
                &w.Object("icon", false).AddComponent<engine::Image>());
        engine::SpriteRegistry::current().Register("blue");
        engine::SpriteRegistry::current().Register("red");
        hud->_blueScoreboardIcon = "blue";
        hud->_redScoreboardIcon = "red";
        hud->_roundWonPopUp = &w.Object("round won", false);
        hud->_roundLosePopUp = &w.Object("round lost", false);
        hud->_victoryPopUp = &w.Object("victory", false);
        hud->_defeatPopUp = &w.Object("defeat", false);
        hud->_mathOverPopUp = &w.Object("match over", false);
        for (auto* row : {&hud->_team1InterfaceElement, &hud->_team2InterfaceElement})
            for (int i = 0; i < 3; ++i)
                row->ProfileImages.emplace_back(&w.Image("portrait"));
        w.battle.freeze->Subscribe([this](bool frozen) { freezes.push_back(frozen); });
        hud->Init(player, w.battle.roster->AllPlayers);
    }
    engine::Transform* Followed() const { return w.battle.cameras->SelectedCamera->follow(); }
    std::string Icon(int i) const {
        auto& icon = *hud->_scoreBoardIcons[i];
        return icon.gameObject().activeSelf() ? icon.sprite() : "hidden";
    }
    static bool Shown(const engine::Ref<engine::GameObject>& popup) { return popup->activeSelf(); }

    ModesWorld w;
    PvPPlayerStateMachine& player;
    std::vector<TestCharacter*> mates;
    std::vector<TestCharacter*> enemies;
    TeamCombatInterface* hud = nullptr;
    FakeKillFeed* feed = nullptr;
    std::vector<bool> freezes;
};

class TeamTest : public ::testing::Test, public TeamBattle {};

TEST_F(TeamTest, StartSplitsTheRosterIntoTheTwoRowsAndStartsTheDeathZone) {
    ASSERT_EQ(hud->_team1InterfaceElement.AppendedCharacters.size(), 3u);
    EXPECT_EQ(hud->_team1InterfaceElement.AppendedCharacters[0].Get(), &player);
    EXPECT_EQ(hud->_team2InterfaceElement.AppendedCharacters[1].Get(), enemies[1]);
    EXPECT_EQ(hud->_team2InterfaceElement.ProfileImages[1]->sprite(), "profile5");
    EXPECT_EQ(w.map->calls, std::vector<std::string>{"start"});
}

// The chain after the message, as pinned by the steps: the popup is gone by 1.7 s, the respawn
// comes between 1.7 and 2.1 s, and the unfreeze by 3.6 s.
TEST_F(TeamTest, ARoundWonFreezesThenPutsEveryoneOnTheirSpawnPointsAndUnfreezes) {
    w.Kill(*mates[0], *enemies[0]);
    w.Step(1);
    EXPECT_EQ(hud->_team1InterfaceElement.ProfileImages[1]->sprite(), "dead2");
    // Position and maximum health are disturbed first, so that the respawn has something to put
    // back.
    enemies[1]->transform().SetPosition(engine::Vector3(-7, 2, 3));
    auto* health = enemies[1]->HealthController();
    health->SetMaxHealthWithBuff(0.5f);

    // User 3 gets point 0, x = 10; 99 matches nobody but uses up point 1; user 2 gets point 2, x =
    // 12; user 1 would need a point 3, which team 1 does not have, hence the error.
    w.Deliver(NewRound(1, 0, {3, 99, 2, 1}, {5, 4}));
    EXPECT_EQ(Icon(0), "blue");
    EXPECT_EQ(Icon(1), "");  // the next icon is shown, still empty
    EXPECT_TRUE(Shown(hud->_roundWonPopUp));
    EXPECT_EQ(freezes, std::vector<bool>{true});
    EXPECT_EQ(w.map->calls.back(), "stop");
    EXPECT_TRUE(w.log().Contains("SOCKET (nr): "));
    w.Step(1.7);
    EXPECT_FALSE(Shown(hud->_roundWonPopUp));
    EXPECT_TRUE(mates[0]->IsDead);

    w.Step(0.4);
    // Spawn arrays are user ids in spawn-point order; unknown ids keep their place.
    EXPECT_EQ(mates[1]->transform().position(), engine::Vector3(10, 0, 5));
    EXPECT_FALSE(mates[0]->IsDead);
    EXPECT_EQ(mates[0]->transform().position(), engine::Vector3(12, 0, 5));
    EXPECT_EQ(enemies[1]->transform().position(), engine::Vector3(20, 0, 5));
    EXPECT_EQ(enemies[0]->transform().position(), engine::Vector3(21, 0, 5));
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "Team: no spawn point 3 for team 1"));
    EXPECT_FLOAT_EQ(health->GetMaxHealth(), health->StartingHealth);
    EXPECT_EQ(hud->_team1InterfaceElement.ProfileImages[1]->sprite(), "profile2");
    EXPECT_EQ(w.map->calls.back(), "start");
    EXPECT_EQ(freezes, std::vector<bool>{true});
    w.Step(1.5);
    EXPECT_EQ(freezes, (std::vector<bool>{true, false}));
}

TEST_F(TeamTest, TheNextRoundStartsTheLivingWithFullHealthNoRageAndNoDebuffs) {
    // The local player, whose health this client reports, is wounded, raging and slowed.
    auto* health = player.HealthController();
    health->UpdateHealth(health->StartingHealth / 3, false, false);
    ASSERT_TRUE(player.RageController && player.BuffController);
    player.RageController->Rage = 3000;
    auto& buffs = *player.BuffController;
    buffs.AddSlowDownDeBuff(std::make_shared<Buffs::SlowDownDeBuff>(nullptr, player, 0.5f, 30));
    // Only user 2 dies, so the reset has to reach the local player without a revival.
    w.Kill(*mates[0], *enemies[0]);
    w.Deliver(NewRound(1, 0));
    w.Step(2.1);
    w.battle.EchoHealth();  // the battle server relays the starting health sent
    EXPECT_FLOAT_EQ(health->GetHealth(), health->StartingHealth);
    EXPECT_EQ(player.RageController->Rage, 0);
    EXPECT_TRUE(buffs.SlowDownDeBuffs.empty());
}

// The player is in team 2, so 0-1 is its win, 1-1 its loss and 2-1 the match lost, with two wins
// for team 1. After an ordinary round the popup would be gone and play unfrozen within 3.6 s; 6 s
// later neither has happened.
TEST(TeamMatchTest, TheDecidingRoundShowsTheMatchPopupsAndStaysFrozen) {
    TeamBattle t(2);
    t.w.Deliver(NewRound(0, 1));
    t.w.Deliver(NewRound(1, 1));
    t.freezes.clear();
    t.w.Deliver(NewRound(2, 1));
    EXPECT_EQ(t.Icon(0), "blue");
    EXPECT_EQ(t.Icon(2), "red");
    EXPECT_TRUE(t.Shown(t.hud->_defeatPopUp));
    EXPECT_TRUE(t.Shown(t.hud->_mathOverPopUp));
    t.w.Step(6);
    EXPECT_TRUE(t.Shown(t.hud->_defeatPopUp));
    EXPECT_EQ(t.freezes, std::vector<bool>{true});
    EXPECT_EQ(t.hud->_mathOverPopUp->transform().localScale(), engine::Vector3(1.0f));
}

// The colour follows whether the local team's total grew: 1-0 is blue, 1-1 after it is red, and a
// repeat of 1-1, where no total grew, is red as well.
TEST_F(TeamTest, ARoundWithoutAWinForTheLocalTeamShowsRed) {
    w.Deliver(NewRound(1, 0));
    w.Deliver(NewRound(1, 1));
    EXPECT_EQ(Icon(1), "red");
    EXPECT_TRUE(Shown(hud->_roundLosePopUp));
    w.Deliver(NewRound(1, 1));  // a round without a winner
    EXPECT_EQ(Icon(2), "red");
    // The index goes on to 4 although the icons end at 2, so it must not be used to reach one
    // unchecked.
    w.Deliver(NewRound(1, 1));  // more rounds than icons
    EXPECT_EQ(hud->_currentScoreboardImageIndex, 4);
}

TEST_F(TeamTest, ADeadPlayerWatchesTheFirstLivingTeamMate) {
    w.Kill(player, *enemies[0]);
    EXPECT_FALSE(hud->CombatPanel->activeSelf());
    EXPECT_TRUE(hud->SpectatingText->activeSelf());
    EXPECT_EQ(Followed(), &mates[0]->transform());
    // A death among the enemies must not move the camera, while the death of the watched mate
    // moves it to the next.
    w.Kill(*enemies[1], *mates[1]);
    EXPECT_EQ(Followed(), &mates[0]->transform());
    w.Kill(*mates[0], *enemies[0]);
    EXPECT_EQ(Followed(), &mates[1]->transform());
    EXPECT_EQ(feed->shown.size(), 3u);

    w.Deliver(NewRound(0, 1));
    w.Step(2.1);
    EXPECT_TRUE(hud->CombatPanel->activeSelf());
    EXPECT_FALSE(hud->SpectatingText->activeSelf());
    EXPECT_EQ(Followed(), &player.transform());
}

// 1 s falls before the respawn and 2.5 s between respawn and unfreeze, so each way of ending is
// tried at both stages. Whatever had happened by then has to stay: a dead mate stays dead, a
// revived one alive, and play stays frozen.
TEST(TeamEndTest, TheEndOfTheGameCancelsThePendingRespawnAndUnfreeze) {
    for (std::string end : {R"({"c":"eg","u":0})", R"({"c":"gainV2","ur":1})", "destroy"}) {
        for (double after : {1.0, 2.5}) {
            TeamBattle t;
            t.w.Kill(*t.mates[0], *t.enemies[0]);
            t.w.Deliver(NewRound(1, 0));
            t.w.Step(after);
            // The HUD is gone after this, so t.hud must not be touched; the late round below is
            // skipped for this case.
            if (end == "destroy")
                engine::DestroyImmediate(&t.hud->gameObject());
            else
                t.w.Deliver(end);
            EXPECT_FALSE(t.w.log().Contains("\"eg\"")) << "the end of the game is not logged";
            bool revived = !t.mates[0]->IsDead;
            t.w.Step(4);
            EXPECT_EQ(t.freezes, std::vector<bool>{true}) << end << " " << after;
            EXPECT_EQ(!t.mates[0]->IsDead, revived) << end;
            if (end != "destroy") {
                t.w.Deliver(NewRound(1, 1));  // a round reported after the end changes nothing
                // The late round freezes once more, but even 4 s, longer than the usual 3.6, bring
                // no unfreeze.
                t.w.Step(4);
                EXPECT_EQ(t.freezes, (std::vector<bool>{true, true})) << end;
            }
        }
    }
}

TEST_F(TeamTest, ReconnectionReplaysOneRoundWhenIconsAreMissing) {
    RoomInfoCommand reply;
    reply.info.emplace();
    // User id, team and round wins. Team 2 comes out at 1 although its first entry says 0.
    for (auto [id, team, wins] : {std::tuple{1, 1, 1}, std::tuple{4, 2, 0}, std::tuple{5, 2, 1}}) {
        ScoreInfo entry;
        entry.score.emplace();
        entry.score->user = Rival{};
        entry.score->user->id = id;
        entry.score->user->team = team;
        entry.score->stars = wins;
        reply.info->push_back(entry);
    }
    // One round is on the board and the reply adds up to 1 + 1 = 2, so one is replayed. It is red,
    // since team 1 still has just 1 win.
    w.Deliver(NewRound(1, 0));
    hud->UpdateGameDataAfterReconnection(reply);
    EXPECT_TRUE(w.log().Contains("Team1: 1 -- 1 :Team2"));
    EXPECT_EQ(hud->_currentScoreboardImageIndex, 2);
    EXPECT_EQ(Icon(1), "red");
    // The same reply again finds two icons used for two rounds and adds nothing.
    hud->UpdateGameDataAfterReconnection(reply);
    EXPECT_EQ(hud->_currentScoreboardImageIndex, 2);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
