/*
 * Follows a press on a skill joystick to the skill it is bound to and checks which outcome a
 * release has: an aimed use, an automatic use or a cancel. ScriptedSkill records those calls and
 * the drags before them, so the tests compare records with finger movements. The way back is
 * covered as well: a cooldown started on the skill shows on the joystick's overlay and blocks
 * presses until it ends. Presses are also refused while CanUseSkill is false or before a skill is
 * bound.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/math/Vectors.h"
#include "tests/hud/support/HudWorld.h"
#include "tests/hud/support/ScriptedSkill.h"

namespace Glimmets::Hud {
namespace {

using testing::HudWorld;
using testing::ScriptedSkill;
constexpr float kSkillRadius = HudWorld::kRadius;
const engine::Vector2 kSkillCentre{600, -200};

// A skill joystick bound to a scripted skill, as the player's skill controller binds it.
struct SkillJoystickTest : ::testing::Test {
    HudWorld hud;
    SkillJoystick& joystick = hud.AddSkillJoystick(kSkillCentre);
    ScriptedSkill& skill = hud.world.Create("skill").AddComponent<ScriptedSkill>();

    SkillJoystickTest() {
        // Set before the bind; the first test expects the joystick to carry index 1 afterwards.
        skill.SkillType = PvP::SkillType::Primary;
        skill.BindToTargetingJoystick(joystick, false);
    }
};

TEST_F(SkillJoystickTest, AnAimedReleaseFiresTheSkillInTheAimedDirection) {
    EXPECT_EQ(joystick.SkillIndex, 1);
    EXPECT_EQ(joystick.SkillImage->sprite(), "skill");
    const engine::Vector2 press = kSkillCentre + engine::Vector2(-50, 30);
    hud.Down(press);
    // The ring jumps to the finger, so aiming is measured from the point of the press and not from
    // the joystick's centre.
    EXPECT_EQ(joystick.Stick.background->anchoredPosition(), engine::Vector2(-50, 30));
    EXPECT_TRUE(joystick.BackgroundImage->gameObject().activeSelf());
    ASSERT_EQ(skill.drags.size(), 1u);
    // The press itself already reports one drag, of length zero.
    EXPECT_EQ(skill.drags[0], engine::Vector2(0, 0));

    hud.Move(press + engine::Vector2(0, 2 * kSkillRadius));
    // Two radii of drag are cut to a direction of length 1, and the handle stops at the ring's
    // edge.
    EXPECT_EQ(skill.drags.back(), engine::Vector2(0, 1));
    EXPECT_EQ(joystick.Stick.handle->anchoredPosition(), engine::Vector2(0, kSkillRadius));

    hud.Up(press + engine::Vector2(0, 2 * kSkillRadius));
    ASSERT_EQ(skill.aimedUses.size(), 1u);
    EXPECT_EQ(skill.aimedUses[0], engine::Vector2(0, 1));
    EXPECT_EQ(skill.automaticUses + skill.cancels, 0);
    EXPECT_FALSE(joystick.BackgroundImage->gameObject().activeSelf());
    EXPECT_EQ(joystick.Stick.handle->anchoredPosition(), engine::Vector2(0, 0));

    hud.world.Step(0.2);  // the ring glides back to its place
    EXPECT_EQ(joystick.Stick.background->anchoredPosition(), engine::Vector2(0, 0));
}

TEST_F(SkillJoystickTest, ATapFiresTheAutomaticUse) {
    // Off the centre, yet without a drag: the distance from the joystick's centre does not turn a
    // tap into an aimed use.
    hud.Tap(kSkillCentre + engine::Vector2(20, 20));
    EXPECT_EQ(skill.automaticUses, 1);
    EXPECT_TRUE(skill.aimedUses.empty());
}

TEST_F(SkillJoystickTest, AReleaseBackInsideTheDeadZoneCancels) {
    joystick.Stick.deadZone = 0.3f;
    hud.Down(kSkillCentre);
    hud.Move(kSkillCentre + engine::Vector2(0.8f * kSkillRadius, 0));
    // First out to 0.8, then back to 0.1, inside the dead zone of 0.3. Having left the zone is
    // what makes this release a cancel, where a tap that never left it would fire the automatic
    // use.
    hud.Move(kSkillCentre + engine::Vector2(0.1f * kSkillRadius, 0));
    hud.Up(kSkillCentre + engine::Vector2(0.1f * kSkillRadius, 0));
    EXPECT_EQ(skill.cancels, 1);
    EXPECT_EQ(skill.automaticUses, 0);
    EXPECT_TRUE(skill.aimedUses.empty());
}

TEST_F(SkillJoystickTest, AHorizontalJoystickReportsNothingOfAVerticalDrag) {
    joystick.Stick.axisOptions = AxisOptions::Horizontal;
    hud.Down(kSkillCentre);
    hud.Move(kSkillCentre + engine::Vector2(0, kSkillRadius));
    // The vertical part is dropped before the skill hears of it, so a full-radius drag arrives as
    // zero.
    EXPECT_EQ(skill.drags.back(), engine::Vector2(0, 0));
}

TEST_F(SkillJoystickTest, TheCooldownOverlayFillsOverTheCooldownWhilePressesAreIgnored) {
    skill.EnterCooldown(2);
    EXPECT_EQ(joystick.SkillImage->sprite(), "skill_disabled");
    // The overlay is checked after a frame has run, while the sprite has changed as soon as the
    // cooldown starts.
    hud.world.Frame();
    ASSERT_TRUE(joystick.CooldownImage->gameObject().activeSelf());
    EXPECT_NEAR(joystick.CooldownImage->fillAmount(), 0, 0.02f);

    hud.Tap(kSkillCentre);
    EXPECT_EQ(skill.automaticUses, 0);

    hud.world.Step(1);
    // The overlay grows with the elapsed part: 1 of 2 seconds gives 0.5, and 1.95 gives about
    // 0.98. At 2.05 it is hidden and the normal sprite is back.
    EXPECT_NEAR(joystick.CooldownImage->fillAmount(), 0.5f, 0.03f);
    hud.world.Step(0.95);
    EXPECT_GT(joystick.CooldownImage->fillAmount(), 0.95f);

    hud.world.Step(0.1);
    EXPECT_FALSE(joystick.CooldownImage->gameObject().activeSelf());
    EXPECT_EQ(joystick.SkillImage->sprite(), "skill");
    hud.Tap(kSkillCentre);
    EXPECT_EQ(skill.automaticUses, 1);
}

TEST_F(SkillJoystickTest, ARefusedReleaseStillEndsThePress) {
    hud.Down(kSkillCentre);
    hud.Move(kSkillCentre + engine::Vector2(kSkillRadius, 0));
    hud.skills->CanUseSkill = false;  // the player died during the press
    hud.Up(kSkillCentre + engine::Vector2(kSkillRadius, 0));
    EXPECT_TRUE(skill.aimedUses.empty());
    // No skill fires, but the press state and the input must still be cleared, or the joystick
    // would stay held with no finger on it.
    EXPECT_FALSE(joystick.IsFingerDownTriggered);
    EXPECT_EQ(joystick.Stick.input, engine::Vector2(0, 0));

    // A press refused while skills are barred stays refused when they come back mid-drag.
    hud.Down(kSkillCentre);
    hud.skills->CanUseSkill = true;
    // Taken after the press, so that any drag reported by the later movement would show as a
    // larger number.
    const std::size_t drags = skill.drags.size();
    hud.Move(kSkillCentre + engine::Vector2(-kSkillRadius, 0));
    hud.Up(kSkillCentre + engine::Vector2(-kSkillRadius, 0));
    EXPECT_EQ(skill.drags.size(), drags);
    EXPECT_TRUE(skill.aimedUses.empty());
    EXPECT_EQ(skill.cancels + skill.automaticUses, 0);
}

// Starts from a joystick nobody has bound: it is deactivated and a tap leaves no trace. Binding
// the skill activates it and hides the cooldown overlay, after which the same tap fires.
TEST(TargetingJoystickTest, AJoystickIgnoresPressesUntilItsSkillBindsIt) {
    HudWorld hud;
    auto& joystick = hud.AddAutoAttackJoystick();
    auto& skill = hud.world.Create("basic").AddComponent<ScriptedSkill>();
    const engine::Vector2 centre{700, -400};
    EXPECT_TRUE(joystick.IsDeactivated);
    hud.Tap(centre);
    EXPECT_FALSE(joystick.IsFingerDownTriggered);

    skill.BindToTargetingJoystick(joystick, true);
    EXPECT_FALSE(joystick.CooldownImage->gameObject().activeSelf());
    hud.Tap(centre);
    EXPECT_EQ(skill.automaticUses, 1);
}

}  // namespace
}  // namespace Glimmets::Hud
