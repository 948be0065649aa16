/*
 * Checks where a skill is aimed, by reading the target position out of the skill message that was
 * sent. A tap picks a target by itself, while a drag takes its direction from the joystick and the
 * camera. The cases that fire one skill repeatedly call Ready between shots to end the cooldown,
 * and Sent empties the link so that each shot is read alone. The last two tests cover cancelling
 * and the state of the joystick after a stun.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternions.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

class AimingTest : public KitTest {
protected:
    // The target of the one use sent since the last call.
    engine::Vector2 Sent() {
        auto sent = w.SkillsSent();
        w.battle.link->Clear();
        EXPECT_EQ(sent.size(), 1u);
        // NaN fails every later comparison, so a missing message cannot pass as a target at zero.
        return sent.empty() ? engine::Vector2(NAN)
                            : engine::Vector2(sent[0].targetPosX, sent[0].targetPosZ);
    }
    void Ready(SkillBase& skill) {
        skill.CompleteCooldown();
        w.world.Frame();
    }
};

TEST_F(AimingTest, ATapAimsAtTheNearestQualifyingColliderAtFullRange) {
    struct Case {
        const char* name;
        int ownTeam;
        int otherTeam;
        bool rangeChangeable;
        engine::Vector2 expected;
    };
    // The other character is at (3, 4), 5 away, and the range is 8. At full range the target is
    // (3/5 * 8, 4/5 * 8) = (4.8, 6.4); a skill with changeable range stops at the collider itself.
    // With no valid target the shot goes straight ahead to (0, 8).
    const Case cases[] = {
        {"free for all", 0, 0, false, {4.8f, 6.4f}},
        {"range-changeable within range", 0, 0, true, {3, 4}},
        {"enemy team", 1, 2, false, {4.8f, 6.4f}},
        {"team-mate is no target", 1, 1, false, {0, 8}},
    };
    auto& other = w.MakeTarget({2}, {3, 0, 4});
    SkillBase& shot = Skill(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->Team = c.ownTeam;
        other.Team = c.otherTeam;
        shot.IsSkillRangeChangeable = c.rangeChangeable;
        Ready(shot);
        // Faces the player along +z again, which the last case needs, whatever the earlier shots
        // did to the rotation.
        player->transform().SetRotation(engine::Quat::Identity());
        shot.Use();
        const engine::Vector2 target = Sent();
        EXPECT_NEAR(target.x, c.expected.x, 1e-4);
        EXPECT_NEAR(target.y, c.expected.y, 1e-4);
    }
}

TEST_F(AimingTest, ATapFindsCollidersWithoutACharacterAndPrefersTheFirstOfEqualDistance) {
    auto& post = w.world.Create("post");
    post.SetLayer(kEnemyLayer);
    // As far to the left as the character below is to the right. The post was created first and
    // wins, so x is -8 at full range.
    post.transform().SetPosition({-4, 0, 0});
    post.AddComponent<engine::SphereCollider>();
    w.MakeTarget({2}, {4, 0, 0});
    Skill(0).Use();
    EXPECT_NEAR(Sent().x, -8, 1e-4);
}

TEST_F(AimingTest, ADragAimsRelativeToTheCameraScaledOnlyForRangeChangeableSkills) {
    w.battle.camera->transform().SetRotation(engine::Quat::Euler(60, 90, 0));
    SkillBase& rock = Skill(2);
    for (bool changeable : {false, true}) {
        rock.IsSkillRangeChangeable = changeable;
        Ready(rock);
        // Half a drag forward. It gives 0.5 * 8 = 4 when the range can change; otherwise only the
        // direction counts and the shot goes the full 8.
        Release(2, {0, 0.5f});
        const engine::Vector2 target = Sent();
        EXPECT_NEAR(target.x, changeable ? 4 : 8, 1e-4) << "the camera looks along +x";
        EXPECT_NEAR(target.y, 0, 1e-4);
    }
}

TEST_F(AimingTest, ADragBackIntoTheDeadZoneCancelsAndATapUsesTheAutoTarget) {
    FakeTargetingJoystick& joystick = *w.battle.skillJoysticks[0];
    // Dragged out, back to the centre and released, which cancels the use.
    joystick.OnValueChanged.Fire({0, 1});
    joystick.OnValueChanged.Fire({0, 0});
    joystick.OnValueSet.Fire({0, 0});
    EXPECT_TRUE(w.SkillsSent().empty());
    EXPECT_FALSE(Skill(1).IsOnCooldown);

    // The same release with no drag before it is a tap, so the skill fires.
    joystick.OnValueSet.Fire({0, 0});
    EXPECT_EQ(w.SkillsSent().size(), 1u);
    EXPECT_TRUE(Skill(1).IsOnCooldown);
}

TEST_F(AimingTest, AStunDuringTheCooldownLeavesTheSkillReadyWhenItEnds) {
    SetStats(Skill(1), {.cooldown = 10});
    Skill(1).Use();
    ASSERT_TRUE(Skill(1).IsOnCooldown);
    w.world.Step(3.5);
    player->LockMovementWithStun(1);
    w.world.Step(1.2);
    EXPECT_FALSE(Skill(1).IsOnCooldown);
    EXPECT_FALSE(w.battle.skillJoysticks[0]->IsDeactivated);
    EXPECT_EQ(w.battle.skillJoysticks[0]->sprite, "ready1");
}

}  // namespace
}  // namespace Glimmets::PvP::testing
