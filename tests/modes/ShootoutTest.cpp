/*
 * Checks the shootout HUD, which takes its totals from the server's kill messages and brings
 * victims back after a delay. ShootoutBattle builds two teams of two, wires the HUD and runs Init;
 * KilledBy then reports a death and its message together, while Deliver sends a message alone. The
 * first team to reach 15 ends the match, which freezes the battle and drops pending revives. The
 * freeze subscription records changes in freezes, so an empty list means that play was not
 * stopped.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/ui/SpriteRegistry.h"
#include "modes/duel/DuelLastSecondCountDown.h"
#include "modes/shootout/ShootoutCombatInterface.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using UI::ShootoutCombatInterface;

// Builds the server's message only and kills nobody. team1 and team2 are the teams' totals after
// the kill, not increments.
std::string Kill(int victim, int killer, int team1, int team2) {
    KillCommand kc;
    kc.victim = victim;
    kc.killer = killer;
    kc.team1 = team1;
    kc.team2 = team2;
    return Json::Serialize(kc);
}

// The local player (1) and 2 in team `playerTeam`, 3 and 4 in the other; the host is someone
// else.
struct ShootoutBattle {
    explicit ShootoutBattle(int playerTeam = 1) : player(w.Player(playerTeam)) {
        const int other = playerTeam == 1 ? 2 : 1;
        mate = &w.Character(2, playerTeam);
        enemies = {&w.Character(3, other), &w.Character(4, other)};
        // With an enemy as host, the revives seen here cannot depend on this client being the
        // host.
        w.battle.roster->HostUserId = 3;
        hud = &w.MakeHud<ShootoutCombatInterface>();
        hud->_killInfoPanelController = feed = &w.Widget<FakeKillFeed>("feed");
        last = &w.Object("last seconds", false).AddComponent<Glimmets::DuelLastSecondCountDown>();
        last->_countText = &w.Label("big count");
        hud->_lastSecondCountDown = last;
        hud->_countDownText = &w.Label("countdown");
        hud->_roundWonPopUp = &w.Object("won", false);
        hud->_roundLosePopUp = &w.Object("lost", false);
        hud->_matchOverPopUp = &w.Object("match over", false);
        w.battle.cameras->SelectedCamera =
            &w.battle.world.Create("vcam").AddComponent<engine::VirtualCamera>();
        // A marker picture that differs from the profile pictures: a portrait still showing it was
        // left untouched by the HUD.
        engine::SpriteRegistry::current().Register("authored");
        for (auto* side : {&hud->_team1InterfaceElement, &hud->_team2InterfaceElement}) {
            for (int i = 0; i < 2; ++i) {
                side->ProfileImages.emplace_back(&w.Image("portrait"));
                side->ProfileImages.back()->SetSprite("authored");
            }
            side->ScoreText = &w.Label("score");
            side->ScoreFillBar = &w.Image("bar");
            side->ScoreFillBar->SetFillAmount(0);
        }
        w.battle.freeze->Subscribe([this](bool frozen) { freezes.push_back(frozen); });
        w.transport->start.roundTime = 60;
        hud->Init(player, w.battle.roster->AllPlayers);
    }
    // The HUD's first row is the local player's team whatever its number, which the team two test
    // relies on.
    std::string Own() const { return hud->_team1InterfaceElement.ScoreText->text(); }
    std::string Other() const { return hud->_team2InterfaceElement.ScoreText->text(); }
    std::string Portrait(int row, int slot) const {
        auto& side = row == 1 ? hud->_team1InterfaceElement : hud->_team2InterfaceElement;
        return side.ProfileImages[slot]->sprite();
    }
    engine::Transform* Followed() const { return w.battle.cameras->SelectedCamera->follow(); }
    float OwnBar() const { return hud->_team1InterfaceElement.ScoreFillBar->fillAmount(); }
    float OtherBar() const { return hud->_team2InterfaceElement.ScoreFillBar->fillAmount(); }
    // The victim dies, the server's kill message follows.
    void KilledBy(PvPCharacterStateMachine& victim, PvPCharacterStateMachine& killer, int t1,
                  int t2) {
        w.Kill(victim, killer);
        // t1 and t2 go by team number, not by own and other team.
        w.Deliver(Kill(victim.Id, killer.Id, t1, t2));
    }
    // A team's first points lie at x from 10 times its number to 2 more, with z at 5: 10 to 12 for
    // team 1, 20 to 22 for team 2.
    static bool OnFirstSpawnPoints(const PvPCharacterStateMachine& c) {
        auto p = c.transform().position();
        float first = 10.0f * c.Team;
        return p.z == 5 && p.y == 0 && p.x >= first && p.x <= first + 2;
    }

    ModesWorld w;
    PvPPlayerStateMachine& player;
    TestCharacter* mate = nullptr;
    std::vector<TestCharacter*> enemies;
    ShootoutCombatInterface* hud = nullptr;
    FakeKillFeed* feed = nullptr;
    Glimmets::DuelLastSecondCountDown* last = nullptr;
    std::vector<bool> freezes;
};

class ShootoutTest : public ::testing::Test, public ShootoutBattle {};

// The message carries team 1's total first, so 3, 7 reads as own 7 and other 3. The second kill
// brings 15, the winning total.
TEST(ShootoutTeamTwoTest, APlayerInTeamTwoSeesItsOwnTeamsTotalAsItsOwn) {
    ShootoutBattle b(2);
    b.KilledBy(*b.enemies[0], b.player, 3, 7);
    EXPECT_EQ(b.Own(), "7");
    EXPECT_EQ(b.Other(), "3");
    EXPECT_FALSE(b.hud->_roundWonPopUp->activeSelf());
    b.KilledBy(*b.enemies[1], b.player, 3, 15);
    EXPECT_TRUE(b.hud->_roundWonPopUp->activeSelf());
    EXPECT_FALSE(b.hud->_roundLosePopUp->activeSelf());
    EXPECT_EQ(b.freezes, std::vector<bool>{true});
}

TEST_F(ShootoutTest, KillMessagesShowBothTeamsTotals) {
    KilledBy(*enemies[0], player, 7, 3);
    EXPECT_EQ(Own(), "7");
    EXPECT_EQ(Other(), "3");
    EXPECT_EQ(hud->team1KillCount, 7);
    // The bars fill over time and have arrived after 0.55 s; a full bar stands for 15 kills, so 7
    // fill 7/15.
    w.Step(0.55);
    EXPECT_FLOAT_EQ(OwnBar(), 7.0f / 15);
    EXPECT_FLOAT_EQ(OtherBar(), 3.0f / 15);
    EXPECT_EQ(feed->shown.size(), 1u);
    EXPECT_TRUE(w.log().Contains("SOCKET (kill): "));
}

TEST_F(ShootoutTest, ASecondKillMessageCompletesTheRunningFillFirst) {
    w.Deliver(Kill(3, 1, 3, 0));
    w.Deliver(Kill(4, 1, 6, 0));  // one frame into the second fill, started from the first's end
    // Had the first fill been dropped, the bar would be near 0 here, not at 3/15 = 0.2.
    EXPECT_NEAR(OwnBar(), 3.0f / 15, 0.01f);
    w.Step(0.55);
    EXPECT_FLOAT_EQ(OwnBar(), 6.0f / 15);
}

TEST_F(ShootoutTest, EveryClientRevivesTheVictimOnOneOfItsTeamsFirstSpawnPoints) {
    KilledBy(player, *enemies[0], 0, 1);
    KilledBy(*enemies[1], *mate, 1, 1);  // neither the host's nor this client's character
    // Checks at 2.9 and 3.1 s pin the revive delay to about 3 s.
    w.Step(2.9);
    EXPECT_TRUE(player.IsDead);
    EXPECT_TRUE(enemies[1]->IsDead);
    w.Step(0.2);
    EXPECT_FALSE(player.IsDead);
    EXPECT_FALSE(enemies[1]->IsDead);
    EXPECT_TRUE(OnFirstSpawnPoints(player));
    EXPECT_TRUE(OnFirstSpawnPoints(*enemies[1]));
    EXPECT_TRUE(freezes.empty());
}

TEST_F(ShootoutTest, PortraitsKeepTheirPicturesAndTheCameraStaysOnTheLocalPlayer) {
    w.battle.cameras->SelectedCamera->SetFollow(&player.transform());
    KilledBy(player, *enemies[0], 0, 1);
    KilledBy(*enemies[1], *mate, 1, 1);
    for (auto phase : {1.0, 2.1}) {
        w.Step(phase);
        for (int row : {1, 2})
            for (int slot : {0, 1})
                EXPECT_EQ(Portrait(row, slot), "authored");
        EXPECT_EQ(Followed(), &player.transform());
    }
}

// The HUD leaves portraits and camera alone by itself, as the test above shows, so these
// operations are called by hand here.
TEST_F(ShootoutTest, TheUnstartedPortraitAndSpectatingOperationsWork) {
    hud->SetGlimmetProfilePictures();
    EXPECT_EQ(Portrait(1, 0), "profile1");
    EXPECT_EQ(Portrait(2, 1), "profile4");
    w.Kill(player, *enemies[0]);
    hud->SelectLiveTargetToSpectate();
    EXPECT_EQ(Followed(), &mate->transform());
    hud->CloseSpectateMode();
    EXPECT_EQ(Followed(), &player.transform());
}

// The first revive is due 3 s after its death, but the win comes after 1 s. Another 5 s would be
// enough for both victims, so staying dead shows that their revives were dropped.
TEST_F(ShootoutTest, TheWinningKillFreezesTheBattleAndCancelsPendingRevives) {
    KilledBy(*mate, *enemies[0], 0, 14);
    w.Step(1);
    KilledBy(player, *enemies[1], 0, 15);
    EXPECT_EQ(freezes, std::vector<bool>{true});
    EXPECT_TRUE(hud->_roundLosePopUp->activeSelf());
    EXPECT_TRUE(hud->_matchOverPopUp->activeSelf());
    EXPECT_FALSE(hud->_roundWonPopUp->activeSelf());
    w.Step(5);
    EXPECT_TRUE(mate->IsDead);
    EXPECT_TRUE(player.IsDead);
    EXPECT_EQ(hud->_matchOverPopUp->transform().localScale(), engine::Vector3(1.0f));
}

// 60 - 48.5 leaves 11.5, shown as 11; a second later it is 10 and the big count appears. At 60.7 s
// the time is up, yet no round popup shows and nothing freezes: running out of time decides
// nothing here.
TEST_F(ShootoutTest, TheRoundTimerHandsTheLastTenSecondsToTheBigCountAndStopsAtZero) {
    w.Step(48.7);  // as of the tick at 48.5 s
    EXPECT_EQ(hud->_countDownText->text(), "11");
    EXPECT_FALSE(last->gameObject().activeSelf());
    w.Step(1);
    EXPECT_TRUE(last->gameObject().activeSelf());
    EXPECT_TRUE(hud->_lastCountDownStart);
    EXPECT_EQ(hud->_countDownText->text(), "10");
    w.Step(11);
    EXPECT_EQ(hud->_countDownText->text(), "0");
    EXPECT_FALSE(hud->_roundWonPopUp->activeSelf());
    EXPECT_FALSE(hud->_roundLosePopUp->activeSelf());
    EXPECT_TRUE(freezes.empty());
}

TEST_F(ShootoutTest, OnlyKillsAndGainsAreLogged) {
    // Drops whatever the start logged, so that the empty check covers just these messages.
    w.log().Clear();
    w.Deliver(R"({"c":"eg","u":0})");
    w.Deliver(R"({"c":"hc"})");
    EXPECT_TRUE(w.log().Entries().empty());
    w.Deliver(R"({"c":"gainV2","ur":1})");
    EXPECT_TRUE(w.log().Contains("SOCKET (gain): "));
    EXPECT_TRUE(freezes.empty());
}

}  // namespace
}  // namespace Glimmets::PvP::testing
