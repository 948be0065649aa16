/*
 * Checks how the deathmatch HUD counts deaths, ranks the local player and feeds the kill list.
 * DeathmatchBattle wires a HUD to labels, a portrait and a fake feed, and its finish callback
 * collects the reported ranks. Start is a separate call, so a test can change the stored
 * preferences first; Kill then reports deaths one at a time.
 */
#include <gtest/gtest.h>

#include "modes/deathmatch/DeathmatchCombatInterface.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using UI::DeathmatchCombatInterface;

// The local player (1) and others 2.. against each other.
struct DeathmatchBattle {
    explicit DeathmatchBattle(int others) {
        for (int id = 2; id < 2 + others; ++id)
            rivals.push_back(&w.Character(id));
        hud = &w.MakeHud<DeathmatchCombatInterface>();
        hud->_remainingTextArea = &w.Object("area", false);
        hud->_remainingCharacterCountText = &w.Label("remaining");
        hud->_infoText = &w.Label("hint");
        hud->_killInfoPanelController = feed = &w.Widget<FakeKillFeed>("feed");
        portrait = &w.Widget<UI::DeathmatchCombatInterfaceElement>("portrait");
        portrait->ProfileImage = &w.Image("profile");
        portrait->DeathBorder = &w.Image("border");
        hud->_playerInterfaceElement = portrait;
        // The callback holds this, so the struct must stay where it was built and must not be
        // copied or moved.
        hud->OnBattleFinish = [this](int rank) { ranks.push_back(rank); };
    }
    void Start() { hud->Init(player, w.battle.roster->AllPlayers); }
    std::string Remaining() const { return hud->_remainingCharacterCountText->text(); }

    ModesWorld w;
    PvPPlayerStateMachine& player = w.Player();
    std::vector<TestCharacter*> rivals;
    DeathmatchCombatInterface* hud = nullptr;
    FakeKillFeed* feed = nullptr;
    UI::DeathmatchCombatInterfaceElement* portrait = nullptr;
    std::vector<int> ranks;
};

// The flag is stored either way, so the second battle on a device finds it and keeps the hint
// hidden.
TEST(DeathmatchTest, TheHintShowsInTheFirstBattleOnADeviceOnly) {
    for (bool shownBefore : {false, true}) {
        DeathmatchBattle b(1);
        if (shownBefore)
            b.w.battle.world.prefs().SetInt("InfoTextShown", 1);
        b.Start();
        EXPECT_EQ(b.hud->_infoText->gameObject().activeSelf(), !shownBefore);
        EXPECT_EQ(b.w.battle.world.prefs().GetInt("InfoTextShown"), 1);
    }
}

// Six start. Four deaths leave 2 and report no rank yet; the fifth leaves the local player alone.
TEST(DeathmatchTest, TheLastOneStandingRanksFirst) {
    DeathmatchBattle b(5);
    b.Start();
    EXPECT_EQ(b.Remaining(), "6");
    EXPECT_TRUE(b.hud->_remainingTextArea->activeSelf());
    EXPECT_EQ(b.portrait->ProfileImage->sprite(), "profile1");
    for (int i = 0; i < 4; ++i)
        b.w.Kill(*b.rivals[i], b.player);
    EXPECT_EQ(b.Remaining(), "2");
    EXPECT_TRUE(b.ranks.empty());
    b.w.Kill(*b.rivals[4], b.player);
    EXPECT_EQ(b.ranks, std::vector<int>{1});
    EXPECT_EQ(b.feed->shown.size(), 5u);
}

// Of four, one is dead when the local player falls, so it ranks 4 - 1 = 3. The label already reads
// 3 and stays there; the next death makes it 4 - 3 = 1.
TEST(DeathmatchTest, TheLocalPlayersDeathRanksItAndLeavesTheCountUntilTheNextDeath) {
    DeathmatchBattle b(3);
    b.Start();
    b.w.Kill(*b.rivals[0], *b.rivals[1]);
    b.w.Kill(b.player, b.player);
    EXPECT_EQ(b.ranks, std::vector<int>{3});
    EXPECT_EQ(b.portrait->ProfileImage->sprite(), "dead1");
    EXPECT_TRUE(b.portrait->DeathBorder->gameObject().activeSelf());
    EXPECT_EQ(b.Remaining(), "3");
    ASSERT_EQ(b.feed->shown.size(), 2u);
    EXPECT_EQ(b.feed->shown[1].KillerGlimmet.Get(), &b.player);
    b.w.Kill(*b.rivals[1], *b.rivals[2]);
    EXPECT_EQ(b.Remaining(), "1");
}

// A second count would leave 3 - 2 = 1 standing and report a win that has not happened.
TEST(DeathmatchTest, ARepeatedDeathReportCountsOnce) {
    DeathmatchBattle b(2);
    b.Start();
    b.w.Kill(*b.rivals[0], b.player);
    b.w.Kill(*b.rivals[0], b.player);
    EXPECT_EQ(b.hud->_deadGlimmetCount, 1);
    EXPECT_EQ(b.Remaining(), "2");
    EXPECT_TRUE(b.ranks.empty());
    EXPECT_EQ(b.feed->shown.size(), 1u);
}

TEST(DeathmatchTest, ADisabledHudHearsNoDeaths) {
    DeathmatchBattle b(2);
    b.Start();
    b.hud->gameObject().SetActive(false);
    b.w.Kill(*b.rivals[0], b.player);
    EXPECT_EQ(b.hud->_deadGlimmetCount, 0);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
