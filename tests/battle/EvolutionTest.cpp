/*
 * Drives the evolution of a character through a simulated battle: a tap on the evolve button, or a
 * bot's own call, swaps the active form, its skills and its bonuses, and simulated time brings
 * them back. The remote settings have to be in place before the character is made, and the player
 * tests tap only after the battle has started. Health changes travel as reports that EchoHealth
 * returns, so checks on health or death follow an echo. The button records the calls made to it,
 * which is how the tests see recharging.
 */
#include <gtest/gtest.h>

#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

class EvolutionTest : public ::testing::Test {
protected:
    // Sets the remote values before MakePlayer and keeps the new player's evolve controller in the
    // fixture. Call it before Form, because evolve is null until then.
    PvPPlayerStateMachine& Player(bool withCooldown, int startLevel = 1) {
        battle.SetRemote(true, withCooldown, startLevel);
        auto& player = battle.MakePlayer();
        evolve = player.GlimmetController->GlimmetEvolveController.Get();
        return player;
    }
    // The index counts from 0 while EvolveLevel counts from 1, so level 2 is Form(1).
    GlimmetInGameData& Form(int index) { return *evolve->GlimmetInGameDatas[index]; }

    BattleWorld battle;
    GlimmetEvolveController* evolve = nullptr;
};

TEST_F(EvolutionTest, WithoutTheRemoteFlagTheButtonIsNeverBoundAndNothingCharges) {
    // Player() always turns the remote flag on, so this test sets the flag itself.
    battle.SetRemote(false, false);
    auto& player = battle.MakePlayer();
    battle.StartBattle();
    EXPECT_TRUE(battle.evolveButton->OnClickEvolution.Empty());
    // With the flag off the second skill joystick stays visible. With it on, as the next test
    // shows, that joystick is hidden once the battle starts.
    EXPECT_TRUE(battle.skillJoysticks[1]->gameObject().activeSelf());
    player.CombatController->GiveDamage(*player.GlimmetController->Skills[0], {}, 10, nullptr);
    EXPECT_TRUE(battle.evolveButton->calls.empty());
}

TEST_F(EvolutionTest, AnEvolutionSwapsTheFormAndItsSkillsAndComesBackDown) {
    auto& player = Player(true);
    battle.StartBattle();
    EXPECT_FALSE(battle.skillJoysticks[1]->gameObject().activeSelf());
    EXPECT_TRUE(Form(0).gameObject().activeSelf());
    EXPECT_FALSE(Form(1).gameObject().activeSelf());
    battle.evolveButton->Tap();
    EXPECT_EQ(evolve->EvolveLevel, 2);
    EXPECT_TRUE(Form(1).gameObject().activeSelf());
    EXPECT_FALSE(Form(0).gameObject().activeSelf());
    // The controller's skill list has to point at the active form's own skills, or input would
    // keep firing those of the hidden form.
    EXPECT_EQ(player.GlimmetController->Skills[1].Get(), Form(1).Skills[1].Get());
    EXPECT_EQ(player.GlimmetController->AnimationController.Get(),
              Form(1).PvPGlimmetAnimationController.Get());
    EXPECT_EQ(battle.autoAttack->Skill.Get(), Form(1).Skills[0].Get());  // rebound
    EXPECT_EQ(battle.evolveButton->calls.back(), "SetEvolutionDuration");
    EXPECT_FLOAT_EQ(battle.evolveButton->lastDuration, 5);
    // Just past the 5 seconds given to the button. Level and skills are already back here, while
    // the form objects are checked only after the clip has ended.
    battle.world.Step(5.1);
    EXPECT_EQ(evolve->EvolveLevel, 1);
    EXPECT_EQ(player.GlimmetController->Skills[1].Get(), Form(0).Skills[1].Get());
    battle.world.Step(0.6);  // the evolution clip ends
    EXPECT_TRUE(Form(0).gameObject().activeSelf());
    EXPECT_FALSE(Form(1).gameObject().activeSelf());
    // The recharge of 10 seconds is the last call once the way down has finished.
    EXPECT_EQ(battle.evolveButton->calls.back(), "SetCoolDown");
    EXPECT_FLOAT_EQ(battle.evolveButton->lastDuration, 10);
}

TEST_F(EvolutionTest, BonusesRaiseTheMaximumAndTheHealthIsResentBothWays) {
    auto& player = Player(true);
    battle.StartBattle();
    auto& health = *player.HealthController();
    // Leaves 80 of 100, so the fraction to carry over is 0.8.
    player.CombatController->TakeDamage(20, nullptr);
    battle.EchoHealth();
    battle.evolveButton->Tap();
    EXPECT_FLOAT_EQ(health.MaxHealth, 150);
    EXPECT_FLOAT_EQ(player.BuffController->GetDamageBuff(), 0.5f);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    // The fraction is kept, not the amount: 0.8 of the new maximum 150 is 120.
    EXPECT_FLOAT_EQ(sent[0].hp, 120);
    battle.EchoHealth();
    // Fills the health to the raised maximum, so the way down starts from a fraction of 1 and has
    // to send 100, not 150.
    health.UpdateHealth(150, false, false);
    battle.world.Step(5.1);
    EXPECT_FLOAT_EQ(health.MaxHealth, 100);
    EXPECT_FLOAT_EQ(player.BuffController->GetDamageBuff(), 0);
    sent = battle.link->HealthSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_FLOAT_EQ(sent.back().hp, 100);
}

// One point of damage gives one point of charge, so 4990 dealt to one enemy shows as 4990.
TEST_F(EvolutionTest, PointsModeChargesWithTheDamageDealt) {
    auto& player = Player(false);
    auto& enemy = battle.MakeCharacter({2, 0});
    battle.StartBattle();
    EXPECT_EQ(battle.evolveButton->calls.back(), "SetAttackBar");
    auto& skill = *player.GlimmetController->Skills[0];
    player.CombatController->GiveDamage(skill, {enemy.CombatController.Get()}, 4990, nullptr);
    EXPECT_FLOAT_EQ(battle.evolveButton->EvolvePoint, 4990);
}

TEST_F(EvolutionTest, TheStartLevelIsClampedToTheFormsThatExist) {
    // Levels 0 and 1 both give level 1, and 5 is cut to 2, the last form. Each value gets its own
    // world because the level is read when the player is made.
    for (int remote : {0, 1, 5}) {
        BattleWorld world;
        world.SetRemote(true, true, remote);
        auto& player = world.MakePlayer();
        auto* e = player.GlimmetController->GlimmetEvolveController.Get();
        EXPECT_EQ(e->EvolveLevel, remote <= 1 ? 1 : 2);
        EXPECT_EQ(player.GlimmetController->Skills[0].Get(),
                  e->GlimmetInGameDatas[e->EvolveLevel - 1]->Skills[0].Get());
    }
}

TEST_F(EvolutionTest, AnEvolveAtTheLastFormIsRefusedAndTheButtonRecharges) {
    // Starting at level 2 does not count as having evolved, so neither IsEvolved nor the health
    // bonus may be set.
    auto& player = Player(true, 2);
    battle.StartBattle();
    // Drops the calls made at battle start, so that the exact comparison below covers the tap
    // alone.
    battle.evolveButton->calls.clear();
    battle.evolveButton->Tap();
    EXPECT_EQ(evolve->EvolveLevel, 2);
    EXPECT_FALSE(evolve->IsEvolved());
    EXPECT_FLOAT_EQ(player.HealthController()->MaxHealth, 100);
    EXPECT_EQ(battle.evolveButton->calls, std::vector<std::string>{"SetCoolDown"});
}

TEST_F(EvolutionTest, TheButtonDoesNothingForADeadPlayerUntilItRevives) {
    auto& player = Player(true);
    battle.StartBattle();
    player.CombatController->TakeDamage(200, nullptr);
    battle.EchoHealth();
    ASSERT_TRUE(player.IsDead);
    battle.evolveButton->calls.clear();
    battle.evolveButton->Tap();
    EXPECT_EQ(evolve->EvolveLevel, 1);
    EXPECT_TRUE(battle.evolveButton->calls.empty());
    player.Revive(engine::Vector3(0.0f));
    // The revival itself restarts the recharge, with no further tap.
    EXPECT_EQ(battle.evolveButton->calls, std::vector<std::string>{"SetCoolDown"});
}

TEST_F(EvolutionTest, ThePlayerDyingWhileEvolvedStillGoesDownAndStaysDead) {
    auto& player = Player(true);
    battle.StartBattle();
    battle.evolveButton->Tap();
    // Lets the clip on the way up end before the fatal hit, so that the player dies in the evolved
    // form.
    battle.world.Step(0.6);
    // 300 is more than even the raised maximum of 150, so the bonus cannot save the player.
    player.CombatController->TakeDamage(300, nullptr);
    battle.EchoHealth();
    ASSERT_TRUE(player.IsDead);
    // 0.6 and 5 seconds together pass the evolution's 5 seconds. The way down must restore the
    // form without also handing back the state and controls of a living player.
    battle.world.Step(5);
    EXPECT_EQ(evolve->EvolveLevel, 1);
    EXPECT_TRUE(dynamic_cast<PvPPlayerDeadState*>(player.CurrentState()));
    EXPECT_FALSE(player.SkillController->CanUseSkill);
    EXPECT_TRUE(battle.autoAttack->IsDeactivated);
}

TEST_F(EvolutionTest, ABotsEvolutionHasNoBonusAndShakesTheCameraOnlyOnTheWayDown) {
    battle.SetRemote(false, false);
    battle.MakePlayer();
    auto& shakerObject = battle.world.Create("vcam");
    auto& vcam = shakerObject.AddComponent<engine::VirtualCamera>();
    auto& shaker = shakerObject.AddComponent<CameraShaker>();
    shaker.Shakes[2] = {1, 1, 0.3f};
    // The shaker sits on the same object as the selected camera.
    battle.cameras->SelectedCamera = &vcam;
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto* e = bot.GlimmetController->GlimmetEvolveController.Get();
    // Set by hand here, since nothing in this test charges the bot. EvolveAI uses the flag up, so
    // one charge gives one evolution.
    e->GlimmetCanEvolve = true;
    e->EvolveAI();
    EXPECT_FALSE(e->GlimmetCanEvolve);
    EXPECT_EQ(e->EvolveLevel, 2);
    EXPECT_EQ(shaker.Current(), CameraShakeType::none);
    EXPECT_FLOAT_EQ(bot.HealthController()->MaxHealth, 100);
    battle.world.Step(5.05);
    EXPECT_EQ(e->EvolveLevel, 1);
    EXPECT_EQ(shaker.Current(), CameraShakeType::medium);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
