/*
 * Exercises controls that the tests wire up by hand: an auto attack button, a skill button that
 * opens a targeting joystick when held, the scaling of the rage bar, and a row of items that is
 * swiped from side to side. Each gets its objects and callbacks from the test and is then driven
 * by fingers and time steps. The skill button and the row have fixtures, because their tests share
 * a longer set-up whose order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/unbound/AutoAttackButton.h"
#include "hud/unbound/RageBarAnimationController.h"
#include "hud/unbound/SkillButton.h"
#include "hud/unbound/SwipeGUI.h"
#include "tests/hud/support/HudWorld.h"
#include "tests/hud/support/ScriptedSkill.h"

namespace Glimmets::PvP {
namespace {

using Hud::testing::HudWorld;
using Hud::testing::ScriptedSkill;

// Builds a 200 by 200 button on the canvas, centred on the given point, so a tap at that point
// hits it. Two of them 400 apart do not overlap.
engine::Button& AddButton(HudWorld& hud, const char* name, engine::Vector2 centre) {
    auto& object = hud.world.Create(name, hud.canvasObject);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetSizeDelta({200, 200});
    rect.SetAnchoredPosition(centre);
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
}

TEST(UnboundControlsTest, TheAutoAttackButtonFiresUnlessTheSkillCoolsDown) {
    HudWorld hud;
    auto& skill = hud.world.Create("basic").AddComponent<ScriptedSkill>();
    auto& button = AddButton(hud, "AutoAttack", {0, 0});
    auto& control = button.gameObject().AddComponent<AutoAttackButton>();
    control._button = &button;
    control.Init(skill);
    hud.Tap({0, 0});
    EXPECT_EQ(skill.automaticUses, 1);
    skill.EnterCooldown(1);
    hud.Tap({0, 0});
    // Still 1: the tap during the cooldown is dropped and not kept for later.
    EXPECT_EQ(skill.automaticUses, 1);
}

struct SkillButtonTest : ::testing::Test {
    HudWorld hud;
    ScriptedSkill& skill = hud.world.Create("skill").AddComponent<ScriptedSkill>();
    engine::Button& button = AddButton(hud, "SkillButton", {0, 0});
    engine::Button& exit = AddButton(hud, "Exit", {400, 0});
    engine::GameObject& targeting = hud.world.Create("Targeting", hud.canvasObject);
    UI::SkillButton& control = button.gameObject().AddComponent<UI::SkillButton>();
    int telemetry = 0;

    SkillButtonTest() {
        control._button = &button;
        control._exitButton = &exit;
        control._cooldownImage =
            &hud.world.Create("Cooldown", &button.gameObject()).AddComponent<engine::Image>();
        // The overlay is a child lying over the button, so it must let touches through or it would
        // take the presses meant for the button.
        control._cooldownImage->SetRaycastTarget(false);
        control._targetingJoystick = &targeting.AddComponent<Hud::SkillJoystick>();
        control.OnActivateTelemetry = [this] { ++telemetry; };
        control.Init(skill, 1);
        // Both objects are hidden after Init, so a test that finds them active knows that the hold
        // has opened them.
        targeting.SetActive(false);
        exit.gameObject().SetActive(false);
    }
};

TEST_F(SkillButtonTest, AHoldOpensTheTargetingJoystickAndAQuickTapDoesNot) {
    hud.Down({0, 0});
    hud.world.Step(0.1);
    hud.Up({0, 0});
    // Waits longer than a hold needs. A hold timer that outlived the release would open the
    // joystick here.
    hud.world.Step(0.3);
    EXPECT_FALSE(targeting.activeSelf());
    EXPECT_EQ(telemetry, 0);

    hud.Down({0, 0});
    hud.world.Step(0.3);
    EXPECT_TRUE(targeting.activeSelf());
    EXPECT_TRUE(exit.gameObject().activeSelf());
    EXPECT_EQ(telemetry, 1);
    hud.Up({0, 0});
    // The lift hides the exit button but leaves the targeting joystick open.
    EXPECT_TRUE(targeting.activeSelf());
    EXPECT_FALSE(exit.gameObject().activeSelf());
}

TEST_F(SkillButtonTest, TheOverlayMirrorsTheCooldownAndItsEnd) {
    skill.EnterCooldown(2);
    EXPECT_TRUE(control.IsOnCooldown());
    EXPECT_TRUE(control._cooldownImage->gameObject().activeSelf());
    hud.Down({0, 0});
    // The same hold that opened the joystick in the other test has no effect during a cooldown.
    hud.world.Step(0.3);
    EXPECT_FALSE(targeting.activeSelf());
    hud.Up({0, 0});

    control.OnCooldownSet(0.5f);
    // 0.5 of a cooldown of 2 gives 0.25. With a cooldown of 0 there is nothing to divide by, and
    // the fill has to be 0.
    EXPECT_FLOAT_EQ(control._cooldownImage->fillAmount(), 0.25f);
    skill.CooldownWithBuff = 0;
    control.OnCooldownSet(0.5f);
    EXPECT_EQ(control._cooldownImage->fillAmount(), 0);

    hud.world.Step(2);
    EXPECT_FALSE(control.IsOnCooldown());
    EXPECT_FALSE(control._cooldownImage->gameObject().activeSelf());
    hud.world.Step(0.3);
    // The extra 0.3 seconds let the button's scaling finish before its end size is read.
    EXPECT_NEAR(button.transform().localScale().x, 0.7f, 1e-4f);
}

TEST(UnboundControlsTest, TheRageSwitchCallsBackBetweenItsTwoScalings) {
    HudWorld hud;
    auto& bar = hud.world.Create("RageBar").AddComponent<Rage::RageBarAnimationController>();
    std::vector<std::string> calls;
    // The index and the flag are handed on to the first callback, which runs while the bar is at
    // its largest, 1.1. The second runs once it is back at 1, so the order of the calls is part of
    // the check.
    bar.AnimateRageSwitch(
        2, true,
        [&](int index, bool reset) {
            calls.push_back("switch " + std::to_string(index) + (reset ? " min" : ""));
            EXPECT_NEAR(bar.transform().localScale().x, 1.1f, 1e-4f);
        },
        [&] { calls.push_back("done"); });
    hud.world.Step(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"switch 2 min", "done"}));
    EXPECT_NEAR(bar.transform().localScale().x, 1, 1e-4f);
}

// Three children 4 apart with overshoot 2, seen by an orthographic camera of one world unit per
// 100 pixels, so a finger's screen x maps straight to the plane's x.
struct SwipeGUITest : ::testing::Test {
    HudWorld hud;
    UI::SwipeGUI& swipe = hud.world.Create("Swipe").AddComponent<UI::SwipeGUI>();
    engine::Transform& row = hud.world.Create("Row").transform();
    std::vector<int> selected;

    SwipeGUITest() {
        auto& camera = hud.world.Create("Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -10});
        auto& lens = camera.AddComponent<engine::Camera>();
        lens.SetOrthographic(true);
        // Half the height of the view: 10.8 units, which at 100 pixels each are 1080 pixels.
        lens.SetOrthographicSize(5.4f);
        swipe._swipeParent = &row;
        swipe.OnItemSelected = [this](int index) { selected.push_back(index); };
        std::vector<engine::Transform*> children;
        for (int i = 0; i < 3; ++i)
            children.push_back(&hud.world.Create("Child").transform());
        swipe.Init(children);
        // Comes after Init, which supplies the children; from here on the row listens to fingers.
        swipe.Activate();
    }

    float X() const { return row.localPosition().x; }
    void SetX(float x) { row.SetLocalPosition({x, 0, 0}); }
    // Finger positions in screen pixels from the screen centre.
    void Down(float x, int finger = 0) { hud.Down({x, 300}, finger); }
    void Move(float x, int finger = 0) { hud.Move({x, 300}, finger); }
    void Up(float x, int finger = 0) { hud.Up({x, 300}, finger); }
};

TEST_F(SwipeGUITest, DragsStayWithinTheOvershootLimits) {
    // The row rests at 0, -4 and -8 for its three children. An overshoot of 2 at either end gives
    // -10 and 2.
    EXPECT_EQ(swipe.OvershootLimits(), engine::Vector2(-10, 2));
    swipe.Drag(5);
    EXPECT_EQ(X(), 2);
    // From 2 this would lead to -28; it stops at the lower limit.
    swipe.Drag(-30);
    EXPECT_EQ(X(), -10);
}

TEST_F(SwipeGUITest, ASlowReleaseSnapsToTheNearestChild) {
    Down(0);
    Move(-510);
    EXPECT_NEAR(X(), -5.1f, 1e-3f);
    // Holding the finger still before the lift makes the release slow, so distance decides and not
    // the swipe. -5.1 is 1.1 from -4 and 2.9 from -8, so child 1 wins.
    hud.world.Step(0.3);
    Up(-510);
    hud.world.Step(0.3);
    EXPECT_NEAR(X(), -4, 1e-4f);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(SwipeGUITest, AFlickLeftFromTheLastChildStaysOnIt) {
    swipe.SnapToIndex(2);
    hud.world.Step(0.3);
    Down(0);
    Move(-50);
    Up(-100);
    // The flick asks for a child after the last one, so the index has to stay at 2. The list holds
    // a single 2, although SnapToIndex and the release both lead to that child.
    hud.world.Step(0.3);
    EXPECT_NEAR(X(), -8, 1e-4f);
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(SwipeGUITest, OnlyTheFingerPressedWhileListeningMovesTheRow) {
    Down(0, 0);
    // Finger 0 owns the swipe, so the second finger neither moves the row nor ends the swipe when
    // it lifts. Finger 0 can go on afterwards, and 100 pixels still move the row by 1.
    Down(200, 1);
    Move(400, 1);
    EXPECT_EQ(X(), 0);
    Up(400, 1);
    EXPECT_TRUE(selected.empty());
    Move(-100, 0);
    EXPECT_NEAR(X(), -1, 1e-3f);
}

TEST_F(SwipeGUITest, AFingerDownBeforeActivationIsIgnored) {
    // Stops the listening begun in the fixture, so the press falls in a gap. Activating again must
    // not adopt a finger that is already down, and its lift must not select anything.
    swipe.Dispose();
    Down(300);
    swipe.Activate();
    Move(100);
    Up(100);
    hud.world.Step(0.3);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(selected.empty());
}

TEST_F(SwipeGUITest, ARowWithoutSpacingSnapsToItsStart) {
    // All children now share one place, so an index cannot be found by dividing by the spacing.
    // The snap has to settle on 0 and report the first child.
    swipe._distanceBetweenChildren = 0;
    swipe.SetChildrenPositions();
    SetX(1.5f);
    EXPECT_EQ(swipe.GetClosestSnapX(), 0);
    swipe.Snap();
    hud.world.Step(0.3);
    EXPECT_EQ(selected, std::vector<int>{0});
}

}  // namespace
}  // namespace Glimmets::PvP
