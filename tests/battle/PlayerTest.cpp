/*
 * Runs the player's state machine through movement, skills, stuns, evolution, freezing, death and
 * revival. The player starts frozen and StartBattle frees it; after that, events and timers change
 * its state. Stick input is read as frames pass, so a test sets the stick, steps the world and
 * then reads position and velocity. Much of the file guards one rule: when a timed action ends,
 * the player goes to the state that still applies, which may be stunned, frozen or dead, and not
 * simply back to free roam.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternions.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() : player(battle.MakePlayer()) {}

    template <class State>
    bool In() const {
        return dynamic_cast<State*>(player.CurrentState()) != nullptr;
    }
    // 500 is far more than the player's health, and the echo turns the reported hit into a death.
    void Kill() {
        player.CombatController->TakeDamage(500, nullptr);
        battle.EchoHealth();
    }

    // Has to stay declared before player: members are built in this order, and the constructor
    // takes the player from battle.
    BattleWorld battle;
    PvPPlayerStateMachine& player;
};

// Only the direction of the stick counts. At half deflection the player still covers 2 units per
// second.
TEST_F(PlayerTest, TheStickMovesRelativeToTheCameraAtASpeedThatIgnoresItsDeflection) {
    struct Case {
        float cameraYaw, h, v;
        engine::Vector3 direction;
    };
    const Case cases[] = {
        {0, 0, 1, {0, 0, 1}},     // up, camera along +z
        {0, 0, 0.5f, {0, 0, 1}},  // half up: same speed
        {0, 1, 0, {1, 0, 0}},     // right
        {90, 0, 1, {1, 0, 0}},    // camera along +x
        {180, -1, 0, {1, 0, 0}},  // camera looking back, stick left
    };
    battle.StartBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraYaw);
        // A camera tilted down still moves the creature along the ground.
        battle.camera->transform().SetRotation(engine::Quat::Euler(40, c.cameraYaw, 0));
        player.transform().SetPosition(engine::Vector3(0.0f));
        // Makes the origin the valid position as well, so the case does not start with the end
        // point of the case before.
        player.UpdateLastValidPosition();
        battle.stick->horizontal = c.h;
        battle.stick->vertical = c.v;
        battle.world.Step(0.5);
        const engine::Vector3 moved = player.transform().position();
        // At 2 units per second, 0.5 seconds give 1 unit along the expected axis. The tolerance
        // leaves room for whole frames.
        EXPECT_NEAR(moved.x, c.direction.x * 1.0f, 0.05f);  // 2 units/s for 0.5 s
        EXPECT_NEAR(moved.z, c.direction.z * 1.0f, 0.05f);
        EXPECT_FLOAT_EQ(moved.y, 0);
        EXPECT_FLOAT_EQ(player.MovementVelocity, 2);
    }
    // Letting go of the stick must bring the velocity to 0 within one frame, with no slowing down.
    battle.stick->horizontal = battle.stick->vertical = 0;
    battle.world.Frame();
    EXPECT_FLOAT_EQ(player.MovementVelocity, 0);
}

TEST_F(PlayerTest, ASpeedBuffAddsToTheBaseSpeedAndTheCreatureTurnsTowardsItsPath) {
    battle.StartBattle();
    // The buff is a share of the base speed: 2 plus a quarter of 2 is 2.5.
    auto buff = Buffs::SpeedBuff::Make(0.25f, *player.BuffController);
    battle.stick->horizontal = 1;
    battle.world.Frame();
    EXPECT_FLOAT_EQ(player.MovementVelocity, 2.5f);
    // The velocity is right after one frame, but the turn takes time, so the facing is checked a
    // second later.
    battle.world.Step(1);
    EXPECT_NEAR(player.transform().forward().x, 1, 0.01);
    EXPECT_TRUE(player.GlimmetController->AnimationController->IsMoving());
}

TEST_F(PlayerTest, MovingDuringASkillUseThatAllowsItWalksWithoutTurning) {
    battle.StartBattle();
    const auto facing = player.transform().rotation();
    player.OnSkillUse(SkillType::Primary);
    // Set by hand here to let the player walk while the skill is in use.
    player.CombatController->MovementActiveOnSkillUse = true;
    battle.stick->horizontal = 1;
    battle.world.Step(0.5);
    EXPECT_NEAR(player.transform().position().x, 1, 0.05f);
    EXPECT_TRUE(player.GlimmetController->AnimationController->IsMoving()) << "not sliding idle";
    // An exact comparison, since the rotation may not change at all and the skill keeps its aim.
    EXPECT_EQ(player.transform().rotation(), facing);
}

TEST_F(PlayerTest, AStepOffTheGroundPlaneIsUndoneInTheSameFrame) {
    battle.StartBattle();
    // Runs a frame first, so that the position saved below is one the player has already accepted.
    battle.world.Frame();
    const engine::Vector3 before = player.transform().position();
    // The height of 0.5 makes the position invalid. The whole step is undone, including the 1 unit
    // along x that would have been fine alone.
    player.transform().SetPosition(before + engine::Vector3(1, 0.5f, 0));
    battle.world.Frame();
    EXPECT_EQ(player.transform().position(), before);
    // With the flag set, the same check lets the player stay 2 units above the ground.
    player.IgnoreLastValidPosition = true;
    player.transform().SetPosition(before + engine::Vector3(0, 2, 0));
    battle.world.Frame();
    EXPECT_FLOAT_EQ(player.transform().position().y, 2);
}

TEST_F(PlayerTest, TheStatesFollowTheTransitionTable) {
    // The player is frozen before the battle starts, and entering that state has reset the stick
    // once.
    EXPECT_TRUE(In<PvPPlayerFrozenState>());
    EXPECT_EQ(battle.stick->resets, 1);
    battle.StartBattle();
    EXPECT_TRUE(In<PvPPlayerFreeRoamState>());
    battle.freeze->Fire(true);
    EXPECT_TRUE(In<PvPPlayerFrozenState>());
    battle.freeze->Fire(false);
    EXPECT_TRUE(In<PvPPlayerFreeRoamState>());
    player.OnSkillUse(SkillType::Primary);
    EXPECT_TRUE(In<PvPPlayerSkillUseState>());
    EXPECT_EQ(player.CurrentState()->ShortDescription, "Skill-1");
    EXPECT_TRUE(player.IsUsingSkill);
    // Skills are locked while one is in use, and the end of the use has to unlock them.
    EXPECT_FALSE(player.SkillController->CanUseSkill);
    player.OnSkillUseComplete();
    EXPECT_TRUE(In<PvPPlayerFreeRoamState>());
    EXPECT_TRUE(player.SkillController->CanUseSkill);
    player.OnEvolutionUse();
    EXPECT_TRUE(In<PvPPlayerEvolutionState>());
    player.OnEvolutionUseComplete();
    EXPECT_TRUE(In<PvPPlayerFreeRoamState>());
}

TEST_F(PlayerTest, ASecondStunExtendsTheStunAndAStunMakesTheSkillsUnavailable) {
    battle.StartBattle();
    player.LockMovementWithStun(2);
    auto& skill = static_cast<FakeSkill&>(*player.GlimmetController->Skills[0]);
    EXPECT_TRUE(In<PvPPlayerStunState>());
    EXPECT_FALSE(skill.available);
    battle.world.Step(1);
    player.LockMovementWithStun(3);
    battle.world.Step(2.9);
    EXPECT_TRUE(player.IsStunned);
    battle.world.Step(0.2);
    EXPECT_FALSE(player.IsStunned);
    EXPECT_TRUE(In<PvPPlayerFreeRoamState>());
    EXPECT_TRUE(skill.available);
}

// An evolve tap during a stun, or an evolution ending inside one, leaves the player stunned.
TEST_F(PlayerTest, AnEvolutionStartingOrEndingInAStunKeepsThePlayerStunned) {
    using Step = void (*)(PvPPlayerStateMachine&);
    // The two orders in which a stun and an evolution can overlap: an evolution started inside a
    // stun, and one that ends inside a stun begun after it.
    const std::pair<Step, Step> cases[] = {
        {[](PvPPlayerStateMachine& p) { p.LockMovementWithStun(2); },
         [](PvPPlayerStateMachine& p) { p.OnEvolutionUse(); }},
        {[](PvPPlayerStateMachine& p) { p.OnEvolutionUse(); },
         [](PvPPlayerStateMachine& p) {
             p.LockMovementWithStun(2);
             p.OnEvolutionUseComplete();
         }},
    };
    battle.StartBattle();
    for (const auto& [first, then] : cases) {
        first(player);
        then(player);
        EXPECT_TRUE(In<PvPPlayerStunState>());
        auto& skill = static_cast<FakeSkill&>(*player.GlimmetController->Skills[0]);
        EXPECT_FALSE(skill.available);
        const engine::Vector3 at = player.transform().position();
        // Holds the stick during the stun, so a player that could move would leave its place.
        battle.stick->horizontal = 1;
        battle.world.Step(0.5);
        EXPECT_EQ(player.transform().position(), at) << "a stunned player does not move";
        // Together with the 0.5 seconds before, this makes 2.1, just past the stun of 2 seconds.
        battle.world.Step(1.6);
        EXPECT_TRUE(In<PvPPlayerFreeRoamState>()) << "the stun's own end frees it";
        // Releases the stick so that the next case does not start with the player walking.
        battle.stick->horizontal = 0;
    }
}

// Every call here could change the state of a living player. They run one after another on the
// same dead player, so none of them may leave anything behind that revives it.
TEST_F(PlayerTest, EndingsNeverTakeADeadPlayerOutOfItsDeadState) {
    using Ending = void (*)(PvPPlayerStateMachine&);
    const Ending endings[] = {
        [](PvPPlayerStateMachine& p) { p.OnSkillUseComplete(); },
        [](PvPPlayerStateMachine& p) { p.OnEvolutionUse(); },
        [](PvPPlayerStateMachine& p) { p.OnEvolutionUseComplete(); },
        [](PvPPlayerStateMachine& p) { p.UnLockMovementWithStun(); },
        [](PvPPlayerStateMachine& p) { p.LockMovementWithStun(1); },
        [](PvPPlayerStateMachine& p) { p.OnFreezeStateChanged(false); },
    };
    battle.StartBattle();
    Kill();
    ASSERT_TRUE(In<PvPPlayerDeadState>());
    for (Ending end : endings) {
        end(player);
        // Longer than the stun of 1 second, so the end of the stun's timer is tested on the dead
        // player too.
        battle.world.Step(1.1);
        EXPECT_TRUE(In<PvPPlayerDeadState>());
        EXPECT_FALSE(player.SkillController->CanUseSkill);
    }
}

// The freeze stays on throughout, so each action has to end in the frozen state and not in free
// roam.
TEST_F(PlayerTest, EndingsReturnAFrozenPlayerToFrozen) {
    using Ending = void (*)(PvPPlayerStateMachine&);
    const Ending endings[] = {
        [](PvPPlayerStateMachine& p) {
            p.OnSkillUse(SkillType::Basic);
            p.OnSkillUseComplete();
        },
        [](PvPPlayerStateMachine& p) {
            p.OnEvolutionUse();
            p.OnEvolutionUseComplete();
        },
        [](PvPPlayerStateMachine& p) { p.LockMovementWithStun(0.5f); },
    };
    battle.StartBattle();
    battle.freeze->Fire(true);
    for (Ending end : endings) {
        end(player);
        // Outlasts the stun of 0.5 seconds. The other two cases are already over when their call
        // returns.
        battle.world.Step(0.6);
        EXPECT_TRUE(In<PvPPlayerFrozenState>());
    }
}

// The battle has not started here, so the player is still frozen when the echo arrives.
TEST_F(PlayerTest, AZeroHealthEchoWhileFrozenStillKills) {
    Kill();
    EXPECT_TRUE(In<PvPPlayerDeadState>());
    EXPECT_TRUE(player.IsDead);
}

TEST_F(PlayerTest, DeathLocksTheControlsAndReviveUnlocksThem) {
    battle.StartBattle();
    Kill();
    auto& log = *battle.service->BattleLog;
    EXPECT_TRUE(log.IsDead);
    EXPECT_EQ(log.DeadCount, 1);
    EXPECT_TRUE(battle.autoAttack->IsDeactivated);
    EXPECT_TRUE(battle.skillJoysticks[0]->IsDeactivated);
    EXPECT_TRUE(battle.stick->IsDeactivated);
    EXPECT_FALSE(player.CharacterController->enabled());
    auto& skill = static_cast<FakeSkill&>(*player.GlimmetController->Skills[1]);
    // Death resets the skill exactly once.
    EXPECT_EQ(skill.resets, 1);
    player.Revive(engine::Vector3(3, 0, 3));
    EXPECT_TRUE(In<PvPPlayerFreeRoamState>());
    EXPECT_FALSE(battle.autoAttack->IsDeactivated);
    EXPECT_FALSE(battle.stick->IsDeactivated);
    EXPECT_TRUE(player.SkillController->CanUseSkill);
    EXPECT_TRUE(player.CharacterController->enabled());
    // The position is read after a frame, because it also has to survive the check that undoes
    // invalid steps.
    battle.world.Frame();
    EXPECT_NEAR(player.transform().position().x, 3, 1e-4);
}

// Works before the battle has started and without an echo. The death is reported once, with the
// player itself as the killer.
TEST_F(PlayerTest, InstantKillKillsFromAnyState) {
    player.InstantKill();
    EXPECT_TRUE(In<PvPPlayerDeadState>());
    ASSERT_EQ(battle.deaths.size(), 1u);
    EXPECT_EQ(battle.deaths[0].KillerGlimmet.Get(), &player);
}

// The auto attack takes skill 0 and the joysticks take the ones after it, so joystick 1 holds
// skill 2. SkillIndex counts in the skill list, not among the joysticks.
TEST_F(PlayerTest, SkillsAreBoundToTheAutoAttackAndTheSkillJoysticks) {
    auto& skills = player.GlimmetController->Skills;
    EXPECT_EQ(battle.autoAttack->Skill.Get(), skills[0].Get());
    EXPECT_EQ(battle.skillJoysticks[0]->Skill.Get(), skills[1].Get());
    EXPECT_EQ(battle.skillJoysticks[1]->Skill.Get(), skills[2].Get());
    EXPECT_EQ(battle.skillJoysticks[1]->SkillIndex, 2);
    EXPECT_TRUE(player.SkillController->CanUseSkill);
    EXPECT_FLOAT_EQ(player.CharacterController->radius(), 0.6f);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
