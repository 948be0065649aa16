/*
 * Checks how the contagion HUD turns deaths and round time into infection, counts and comebacks.
 * The fixture wires labels and particle effects and runs Init, so each test starts with two sick
 * and six healthy characters. Tests report deaths with Kill and must Step simulated time before a
 * timed comeback can show.
 */
#include <gtest/gtest.h>

#include "modes/contagion/ContagionCombatInterface.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

// The local player (1) and seven bots 2..8; the start names 2 and 3 sick.
class ContagionTest : public ::testing::Test {
protected:
    ContagionTest() {
        for (int id = 2; id <= 8; ++id)
            bots.push_back(&w.Character(id, 0, PvPCharacterStateMachine::PlayerTypes::localAI));
        for (auto* c : All())
            c->SickParticle = &w.battle.world.Create("sick", &c->gameObject())
                                   .AddComponent<engine::ParticleSystem>();
        hud = &w.MakeHud<ContagionCombatInterface>();
        hud->_roundCountDown = &w.Label("countdown");
        hud->_sickCountText = &w.Label("sick");
        hud->_healtyPlayerCountText = &w.Label("healthy");
        hud->Indicators._indicatorsRenderer = w.indicators;
        // Has to be set before Init, which applies it at once: the first test finds 2 and 3 sick
        // without a Step.
        w.transport->start.targets = {{2, 0, false, 0}, {3, 0, false, 0}};
        w.transport->start.roundTime = 10;
        hud->Init(player, w.battle.roster->AllPlayers);
    }
    std::vector<PvPCharacterStateMachine*> All() {
        std::vector<PvPCharacterStateMachine*> all{&player};
        all.insert(all.end(), bots.begin(), bots.end());
        return all;
    }
    std::string Counts() const {
        return hud->_sickCountText->text() + "/" + hud->_healtyPlayerCountText->text();
    }
    // One stale part, be it flag, team number, indicator or particles, makes this false. c has to
    // be among the characters given to Init.
    bool Sick(PvPCharacterStateMachine& c) const {
        auto* e = hud->Elements().Find(&c);
        return e->IsContagion && !e->IsDie && c.Team == 1 && e->IndicatorOnScreen->shown() &&
               c.SickParticle->isPlaying();
    }
    void Back(PvPCharacterStateMachine& c) { EXPECT_FALSE(c.IsDead) << c.Id; }

    ModesWorld w;
    // Initialised from w, so w has to stay declared above it.
    PvPPlayerStateMachine& player = w.Player();
    std::vector<TestCharacter*> bots;
    ContagionCombatInterface* hud = nullptr;
};

TEST_F(ContagionTest, TheStartMessagesTargetsAreTheFirstSick) {
    EXPECT_TRUE(Sick(*bots[0]));
    EXPECT_TRUE(Sick(*bots[1]));
    EXPECT_FALSE(Sick(*bots[2]));
    EXPECT_EQ(bots[2]->Team, 0);
    EXPECT_FALSE(bots[2]->SickParticle->isPlaying());
    EXPECT_EQ(Counts(), "2/6");
}

// The 3 s waits are longer than the 1.3 s in which a healthy victim returns, so a wrong revival
// would show.
TEST_F(ContagionTest, ASickCharacterThatDiesIsOutForGood) {
    w.Kill(*bots[0], *bots[3]);
    EXPECT_EQ(Counts(), "1/6");
    EXPECT_EQ(bots[0]->Team, 0);
    EXPECT_FALSE(bots[0]->SickParticle->isPlaying());
    w.Step(3);
    EXPECT_TRUE(bots[0]->IsDead);
    w.Kill(*bots[0], *bots[3]);  // reported again: still out
    w.Step(3);
    EXPECT_TRUE(bots[0]->IsDead);
    EXPECT_EQ(Counts(), "1/6");
}

// The comebacks overlap: 1.3 s after the first death the second is 0.8 s old, so its victim is
// still dead. Healthy falls at the death, 6 to 5 to 4; sick rises at the return, 2 to 3 to 4.
TEST_F(ContagionTest, AHealthyCharacterComesBackSickWhereItFell) {
    bots[2]->transform().SetPosition(engine::Vector3(4, 0, -3));
    w.Kill(*bots[2], *bots[0]);
    EXPECT_EQ(Counts(), "2/5");
    w.Step(0.5);
    w.Kill(*bots[3], *bots[0]);
    w.Step(0.8);
    Back(*bots[2]);
    EXPECT_TRUE(bots[3]->IsDead);
    EXPECT_TRUE(Sick(*bots[2]));
    EXPECT_EQ(bots[2]->transform().position(), engine::Vector3(4, 0, -3));
    EXPECT_EQ(Counts(), "3/4");
    EXPECT_TRUE(
        w.log().Contains("Contagion: user " + std::to_string(bots[2]->Id) + " came back sick"));
    w.Step(0.5);
    Back(*bots[3]);
    EXPECT_EQ(Counts(), "4/4");
}

TEST_F(ContagionTest, TheLocalPlayerComesBackSickLikeEveryoneElse) {
    w.Kill(player, *bots[0]);
    EXPECT_EQ(Counts(), "2/5");
    w.Step(1.3);
    Back(player);
    EXPECT_TRUE(Sick(player));
    EXPECT_EQ(Counts(), "3/5");
}

// 10 - 3.7 leaves 6.3, shown as 6; 13.7 s overshoots the round and must not go negative.
TEST_F(ContagionTest, TheRoundTimerStopsAtZero) {
    w.Step(3.7);
    EXPECT_EQ(hud->_roundCountDown->text(), "6");
    w.Step(10);
    EXPECT_EQ(hud->_roundCountDown->text(), "0");
}

// 10 - 4.2 leaves 5.8, shown as 5; had the hour's jump counted, the label would read 0.
TEST_F(ContagionTest, TheRoundTimerIgnoresTheDevicesWallClock) {
    w.Step(3.7);
    auto& clock = w.battle.world.clock();
    clock.SetUtc(clock.UtcNow() + std::chrono::hours(1));
    clock.SetLocalOffset(std::chrono::minutes(-90));
    w.Step(0.5);
    EXPECT_EQ(hud->_roundCountDown->text(), "5");
}

}  // namespace
}  // namespace Glimmets::PvP::testing
