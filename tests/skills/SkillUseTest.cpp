/*
 * Follows a skill use from aiming to the end of its cooldown and tests what can interrupt it. A
 * use on the owner sends a command, starts the cooldown and puts the player into the skill use
 * state; the effect is launched only when the command is echoed back. The use then completes at
 * the clip's end, or after three seconds if no echo arrives. The other tests cover uses by other
 * clients, locked controls, overlapping uses, stuns and a skill taken off its joystick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/player/PvPPlayerStates.h"
#include "skills/effects/AttackParticlePool.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

class SkillUseTest : public KitTest {
protected:
    // The cast gives null for a different state as well as for no state, so both count as not in
    // use.
    bool InSkillUse() const {
        return dynamic_cast<PvPPlayerSkillUseState*>(player->CurrentState()) != nullptr;
    }
};

TEST_F(SkillUseTest, OneUseOnTheOwnerFromAimToReady) {
    auto& enemy = w.MakeTarget({2}, {0, 0, 4});
    SkillBase& shot = Skill(0);
    int completions = 0;
    shot.OnAnimationComplete.Add([&] { ++completions; });

    // Releasing the aim does the sending, counting, cooldown and state change at once; the checks
    // down to the echo run without stepping the world.
    Release(0, {0, 1});

    const auto sent = w.SkillsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u, 1);
    EXPECT_EQ(sent[0].r, w.battle.link->room);
    EXPECT_EQ(sent[0].skillIndex, 0);
    EXPECT_FLOAT_EQ(sent[0].targetPosX, 0);
    EXPECT_FLOAT_EQ(sent[0].targetPosZ, 8);
    // The size is pinned next to the fields, so a change to the layout of the command fails here
    // even if the values still decode.
    EXPECT_EQ(w.battle.link->Sent()[0].size(), 30u);
    EXPECT_EQ(shot.SkillUsageData.UsageCount, 1);
    EXPECT_TRUE(shot.IsOnCooldown);
    EXPECT_TRUE(w.battle.autoAttack->IsDeactivated);
    EXPECT_EQ(w.battle.autoAttack->sprite, "cooling0");
    EXPECT_TRUE(InSkillUse());
    EXPECT_EQ(shot.AttackParticlePool()->CountAll(), 0) << "nothing plays before the echo";

    w.EchoSkills();
    ASSERT_TRUE(StepUntil([&] { return shot.AttackParticlePool()->CountActive() == 1; }, 0.5));
    EXPECT_FALSE(shot.IsAnimationCompleted()) << "the launch comes before the clip's end";
    ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 0.5));
    EXPECT_FALSE(InSkillUse());

    ASSERT_TRUE(StepUntil([&] { return enemy.CombatController->DamageTaken > 0; }));
    // A further second after the first damage gives a repeated hit or a second completion time to
    // show up in the counts below.
    w.world.Step(1.0);
    EXPECT_FLOAT_EQ(enemy.CombatController->DamageTaken, 30) << "one hit per launch";
    EXPECT_EQ(shot.SkillUsageData.HitCount, 1);
    EXPECT_FLOAT_EQ(shot.SkillUsageData.DamageGiven, 30);
    EXPECT_EQ(shot.AttackParticlePool()->CountInactive(), 1) << "back in the pool";
    EXPECT_EQ(completions, 1);

    EXPECT_FALSE(shot.IsOnCooldown);
    EXPECT_FALSE(w.battle.autoAttack->IsDeactivated);
    EXPECT_EQ(w.battle.autoAttack->sprite, "ready0");
}

TEST_F(SkillUseTest, CooldownShrinksWithTheCooldownBuffUpToItsCap) {
    SkillBase& slam = Skill(1);
    SetStats(slam, {.cooldown = 5});
    // The expected cooldowns are 5, 5 - 5 * 0.4 = 3, and 3 again, because a buff of 0.6 is capped
    // at 0.4.
    for (float buffs : {0.0f, 0.4f, 0.6f}) {
        SCOPED_TRACE(buffs);
        // Buffs of the previous round must go first, or their values would add up across the loop.
        player->BuffController->CooldownBuffs.clear();
        if (buffs > 0)
            Buffs::CooldownBuff::Make(buffs, *player->BuffController);
        const float expected = 5 - 5 * std::min(buffs, 0.4f);
        EXPECT_FLOAT_EQ(slam.CurrentCooldownWithBuff(), expected);

        slam.EnterCooldown();
        EXPECT_FLOAT_EQ(slam.CooldownWithBuff, expected);
        // Stops 0.1 seconds before the end, and the next step goes 0.05 past it, so the end is
        // bracketed closely.
        w.world.Step(expected - 0.1);
        EXPECT_TRUE(slam.IsOnCooldown);
        // Skill 1 is shown on the first skill joystick, because skill 0 has the auto attack
        // joystick.
        EXPECT_GT(w.battle.skillJoysticks[0]->cooldown, 0);
        w.world.Step(0.15);
        EXPECT_FALSE(slam.IsOnCooldown);
        EXPECT_FLOAT_EQ(slam.RemainingCooldown, 0);
    }
}

TEST_F(SkillUseTest, AnEchoFromAnotherClientPlaysAndHitsButSendsNoHealth) {
    auto& rival = w.MakeCharacter(ZovezoDuveForm(), {2});
    rival.transform().SetPosition({5, 0, 0});
    SetStats(SkillWorld::Skill<SkillBase>(rival, 0), {});
    auto& other = w.MakeTarget({3}, {5, 0, 4});
    // Emptied after the setup, so that a message found later can only come from the rival's use.
    w.battle.link->Clear();

    SkillInfoCommand use;
    use.u = 2;
    use.skillIndex = 0;
    use.targetPosX = 5;
    use.targetPosZ = 8;
    w.Inject(use);

    ASSERT_TRUE(StepUntil([&] { return other.CombatController->DamageTaken > 0; }));
    EXPECT_FLOAT_EQ(other.CombatController->DamageTaken, 30);
    EXPECT_TRUE(w.battle.link->Sent().empty()) << "neither health nor a use is sent";
    // Uses are counted where they are sent, so playing another client's command leaves the rival's
    // count at 0 even though its shot deals damage here.
    EXPECT_EQ(SkillWorld::Skill<SkillBase>(rival, 0).SkillUsageData.UsageCount, 0);
}

// The two steps bracket the limit at 2.9 and 3.1 seconds. The use still counts as one, since it
// was counted on sending, but no effect was ever created.
TEST_F(SkillUseTest, WithoutAnEchoTheFailSafeEndsTheUseAfterThreeSeconds) {
    int completions = 0;
    Skill(0).OnAnimationComplete.Add([&] { ++completions; });
    Skill(0).Use();
    w.world.Step(2.9);
    EXPECT_TRUE(InSkillUse());
    w.world.Step(0.2);
    EXPECT_FALSE(InSkillUse());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Skill(0).SkillUsageData.UsageCount, 1);
    EXPECT_EQ(Skill(0).AttackParticlePool()->CountAll(), 0);
}

TEST_F(SkillUseTest, AUseIsRefusedWhileCooling) {
    Skill(0).Use();
    // Clears the first use's command, so the list stays empty only if the three calls below are
    // refused before they send.
    w.battle.link->Clear();
    Skill(0).Use();
    Skill(0).Use(engine::Vector3(3, 0, 3));
    Skill(0).Use(engine::Vector2(0, 1));
    EXPECT_TRUE(w.battle.link->Sent().empty());
    EXPECT_EQ(Skill(0).SkillUsageData.UsageCount, 1);
}

// Two separate locks are tried: the freeze event, and a death brought about by damage and a health
// echo. In both, the end of the cooldown may refresh the picture but must leave the joystick
// deactivated until the lock itself is released.
TEST_F(SkillUseTest, ACooldownEndingWhileTheControlsAreLockedLeavesItsJoystickLocked) {
    struct Case {
        const char* lock;
        std::function<void()> hold, release;
    };
    const std::vector<Case> cases = {
        {"freeze", [&] { w.battle.freeze->Fire(true); }, [&] { w.battle.freeze->Fire(false); }},
        {"death",
         [&] {
             player->CombatController->TakeDamage(500, nullptr);
             w.battle.EchoHealth();
         },
         [&] { player->Revive(engine::Vector3(0, 0, 0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        FakeTargetingJoystick& joystick = *w.battle.autoAttack;
        Skill(0).Use();
        ASSERT_TRUE(Skill(0).IsOnCooldown);
        c.hold();
        w.world.Step(1.5);
        EXPECT_FALSE(Skill(0).IsOnCooldown);
        EXPECT_EQ(joystick.sprite, "ready0");
        EXPECT_TRUE(joystick.IsDeactivated) << "the cooldown's end gave the controls back";
        c.release();
        EXPECT_FALSE(joystick.IsDeactivated);
        // No echo is sent in this test, so with the 1.5 seconds above this passes the three-second
        // limit, and the next case starts without a pending use.
        w.world.Step(3.5);  // the use's fail-safe
    }
}

TEST_F(SkillUseTest, OnlyTheNewestUseCompletesAndOnlyOnce) {
    SkillBase& shot = Skill(0);
    // Without a cooldown a new use is accepted while an earlier one is still running, which the
    // second half of this test depends on.
    SetStats(shot, {.cooldown = 0});
    int completions = 0;
    shot.OnAnimationComplete.Add([&] { ++completions; });

    // The fail-safe ends a use whose echo comes late; the echo's clip end adds nothing.
    shot.Use();
    w.world.Step(3.1);
    ASSERT_EQ(completions, 1);
    w.EchoSkills();
    w.world.Step(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shot.AttackParticlePool()->CountAll(), 1) << "the late echo still plays";

    // A clip end of an earlier use does not end the use sent after it.
    shot.Use();
    w.EchoSkills();
    w.world.Frames(3);
    // Sent three frames after the echo, while the second use's clip is still playing. That clip's
    // end now belongs to an outdated use and must not complete this one.
    shot.Use();
    w.world.Step(0.5);
    EXPECT_EQ(completions, 1) << "the second use's clip ended while the third was pending";
    EXPECT_TRUE(InSkillUse());
    // The third use gets no echo, so only its fail-safe can end it: 0.5 + 3 seconds is past the
    // limit and brings the count to 2.
    w.world.Step(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(SkillUseTest, AStunCutsTheUseShortAndItsLateEndLeavesTheStunAlone) {
    int completions = 0;
    Skill(0).OnAnimationComplete.Add([&] { ++completions; });
    Skill(0).Use();
    // Make puts the debuff into StunDebuffs, and the same object is then handed on through back().
    // Its 5 seconds outlast the 3.2 stepped below, so a change of state there would come from the
    // cut use and not from the stun running out.
    Buffs::StunDebuff::Make(5, *player->BuffController);
    player->BuffController->AddContinuousDamageDeBuff(player->BuffController->StunDebuffs.back());
    ASSERT_TRUE(dynamic_cast<PvPPlayerStunState*>(player->CurrentState()));
    EXPECT_FALSE(player->IsUsingSkill);

    w.world.Step(3.2);
    EXPECT_TRUE(dynamic_cast<PvPPlayerStunState*>(player->CurrentState()))
        << "the fail-safe of the cut use does nothing";
    EXPECT_EQ(completions, 0);
}

// The state is driven by direct calls here, without a skill: use, then stun, then the completion
// that arrives too late and must not end the stun.
TEST_F(SkillUseTest, ThePlayerIgnoresACompletionOutsideItsSkillUseState) {
    player->OnSkillUse(SkillType::Basic);
    player->LockMovementWithStun(5);
    player->OnSkillUseComplete();
    EXPECT_TRUE(dynamic_cast<PvPPlayerStunState*>(player->CurrentState()));
}

TEST_F(SkillUseTest, AnUnboundSkillNeverWritesToItsOldJoystick) {
    SkillBase& old = Skill(1);
    FakeTargetingJoystick& joystick = *w.battle.skillJoysticks[0];
    old.Use();
    // Unbound while cooling down, so its timers are still running when the joystick passes to
    // another form.
    old.UnBindToTargetingJoystick();
    EXPECT_FALSE(old.IsPlayerSkill());
    EXPECT_EQ(old.TargetingJoystick, nullptr);

    // Marker values that stand for the new form's display; a late write by the old skill would
    // replace one of them.
    joystick.cooldown = -1;
    joystick.sprite = "new form";
    joystick.IsDeactivated = false;
    // Runs beyond the fail-safe, after which the visual and reset calls are made directly, since
    // they are further ways to reach the joystick.
    w.world.Step(5);
    old.NonAvailableSkillVisual();
    old.ResetSkill();
    w.world.Step(2.5);
    EXPECT_FLOAT_EQ(joystick.cooldown, -1);
    EXPECT_EQ(joystick.sprite, "new form");
    EXPECT_FALSE(joystick.IsDeactivated);
    EXPECT_EQ(joystick.resets, 0);
}

TEST_F(SkillUseTest, AnEchoedTargetIsKeptWithinRangePlusOne) {
    auto& rival = w.MakeCharacter(ZovezoDuveForm(), {2});
    auto& rock = SkillWorld::Skill<SkillBase>(rival, 2);
    // With a range of 6 the limit is 7, so the command's x of 100 is pulled back to 7 along the
    // same direction from the rival at the origin.
    SetStats(rock, {.range = 6, .speed = 20});
    SkillInfoCommand use;
    use.u = 2;
    use.skillIndex = 2;
    use.targetPosX = 100;
    w.Inject(use);
    // The effect is looked up under the shared parent while it is active. No child gives null,
    // which the assertion catches before the target point is read.
    auto* rockEffect = [&]() -> BaseAttackParticle* {
        StepUntil([&] { return rock.AttackParticlePool()->CountActive() == 1; }, 0.5);
        return w.skillParent->childCount()
                   ? w.skillParent->GetChild(0).gameObject().GetComponent<BaseAttackParticle>()
                   : nullptr;
    }();
    ASSERT_NE(rockEffect, nullptr);
    EXPECT_FLOAT_EQ(rockEffect->TargetPoint.x, 7);
    EXPECT_FLOAT_EQ(rockEffect->TargetPoint.z, 0);
}

TEST(SkillUsageDataTest, ClearZeroesEveryCount) {
    // Each field starts with a different non-zero value, so one that Clear left out would show.
    SkillUsageData data{3, 2, 50};
    data.Clear();
    EXPECT_EQ(data.UsageCount, 0);
    EXPECT_EQ(data.HitCount, 0);
    EXPECT_FLOAT_EQ(data.DamageGiven, 0);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
