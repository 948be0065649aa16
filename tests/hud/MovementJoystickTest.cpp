/*
 * Presses, drags and lifts a finger on the movement stick and checks the direction it reports,
 * where its ring and handle sit, and how often a move starts and ends. Floating, dynamic and fixed
 * rings differ in where the centre lies, and the direction is the finger's offset from that centre
 * divided by the radius. Further tests cover a scaled canvas, the dead zone and locks that fall
 * before or during a press. The snapping rules are tested on a bare JoystickCore, without a HUD or
 * a finger.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/hud/support/HudWorld.h"

namespace Glimmets::Hud {
namespace {

using testing::HudWorld;
constexpr float kMoveRadius = HudWorld::kRadius;
const engine::Vector2 kMoveCentre{-600, -200};

// Tells whether the ring is visible by the active flag of its background object, which a floating
// stick switches on at the press and off at the lift.
bool RingShown(const VariableJoystick& stick) {
    return stick.Stick.background->gameObject().activeSelf();
}

TEST(MovementJoystickTest, FloatingRingAppearsUnderTheFingerAndADragGivesTheStickVector) {
    HudWorld hud;
    auto& stick = hud.AddMoveStick(JoystickType::Floating);
    EXPECT_FALSE(RingShown(stick));

    const engine::Vector2 press = kMoveCentre + engine::Vector2(120, -80);
    hud.Down(press);
    EXPECT_TRUE(RingShown(stick));
    // The anchored position counts from the stick's centre, so it equals the offset of the press
    // and not the screen position.
    EXPECT_EQ(stick.Stick.background->anchoredPosition(), engine::Vector2(120, -80));
    // The ring is centred under the finger, so a press without a drag has no offset and reads
    // zero, yet it already starts a move.
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));
    EXPECT_EQ(hud.moveStarts, 1);

    hud.Move(press + engine::Vector2(kMoveRadius / 2, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.Vertical(), 0);
    EXPECT_EQ(stick.Stick.handle->anchoredPosition(), engine::Vector2(kMoveRadius / 2, 0));

    hud.Up(press + engine::Vector2(kMoveRadius / 2, 0));
    EXPECT_EQ(hud.moveEnds, 1);
    EXPECT_FALSE(RingShown(stick));
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));
    EXPECT_EQ(stick.Stick.handle->anchoredPosition(), engine::Vector2(0, 0));
}

TEST(MovementJoystickTest, DynamicRingFollowsAFingerPushedPastTheThreshold) {
    HudWorld hud;
    auto& stick = hud.AddMoveStick(JoystickType::Dynamic);
    hud.Down(kMoveCentre);
    hud.Move(kMoveCentre + engine::Vector2(3 * kMoveRadius, 0));
    // The finger is 3 radii away; the ring follows until the finger is 1 radius from its centre,
    // which leaves it 2 radii along, and the stick reads full deflection.
    EXPECT_EQ(stick.Stick.background->anchoredPosition(), engine::Vector2(2 * kMoveRadius, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1);
    EXPECT_FLOAT_EQ(stick.Vertical(), 0);
}

TEST(MovementJoystickTest, FixedRingStaysInPlaceAndMeasuresFromItsCentre) {
    HudWorld hud;
    auto& stick = hud.AddMoveStick(JoystickType::Fixed);
    // This ring does not come to the finger, so a press beyond its edge counts as a drag at once
    // and is clamped to 1.
    hud.Down(kMoveCentre + engine::Vector2(150, 0));
    EXPECT_TRUE(RingShown(stick));
    EXPECT_EQ(stick.Stick.background->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1);

    hud.Move(kMoveCentre + engine::Vector2(0, -kMoveRadius / 4));
    EXPECT_FLOAT_EQ(stick.Vertical(), -0.25f);
    hud.Up(kMoveCentre);
    // Unlike a floating ring, a fixed one stays visible after the lift.
    EXPECT_TRUE(RingShown(stick));
    EXPECT_EQ(stick.Stick.background->anchoredPosition(), engine::Vector2(0, 0));
}

// On a canvas at scale 2 a ring of radius 100 units is 200 pixels across the screen's touches.
TEST(MovementJoystickTest, AStickOnAScaledCanvasMeasuresInCanvasUnits) {
    HudWorld hud(2);
    // Half of kMoveCentre, which at scale 2 lands on the same spot of the screen.
    const engine::Vector2 centre{-300, -100};
    auto& stick = hud.AddMoveStick(JoystickType::Fixed, centre);
    hud.Down(centre);
    hud.Move(centre + engine::Vector2(0, -kMoveRadius / 4));
    EXPECT_FLOAT_EQ(stick.Vertical(), -0.25f);
    // The handle moves in canvas units; a reading in pixels would come out twice as large.
    EXPECT_EQ(stick.Stick.handle->anchoredPosition(), engine::Vector2(0, -kMoveRadius / 4));
}

TEST(MovementJoystickTest, DragsInsideTheDeadZoneReadZero) {
    HudWorld hud;
    auto& stick = hud.AddMoveStick(JoystickType::Floating);
    stick.Stick.deadZone = 0.2f;
    hud.Down(kMoveCentre);
    hud.Move(kMoveCentre + engine::Vector2(0.15f * kMoveRadius, 0));
    // 0.15 lies under the dead zone of 0.2 and reads zero. The value just outside is passed on
    // unchanged: 0.3 stays 0.3 and is not stretched to begin from zero.
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));
    hud.Move(kMoveCentre + engine::Vector2(0.3f * kMoveRadius, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.3f);
}

TEST(MovementJoystickTest, ALockDuringAPressZeroesTheStickAndTheLiftStillEndsTheMove) {
    HudWorld hud;
    auto& stick = hud.AddMoveStick(JoystickType::Floating);
    hud.Down(kMoveCentre);
    hud.Move(kMoveCentre + engine::Vector2(kMoveRadius, 0));
    ASSERT_FLOAT_EQ(stick.Horizontal(), 1);

    hud.ui->LockAllButtons();
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));
    // The finger is still down, but after the lock its drags must not bring the direction back.
    hud.Move(kMoveCentre + engine::Vector2(0, kMoveRadius));
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));

    hud.Up(kMoveCentre + engine::Vector2(0, kMoveRadius));
    // The move did start before the lock, so the lift still has to report its end; otherwise a
    // listener would wait for an end that never comes.
    EXPECT_EQ(hud.moveEnds, 1);
    EXPECT_FALSE(RingShown(stick));
}

TEST(MovementJoystickTest, APressWhileLockedFiresNothingAndItsReleaseNeither) {
    HudWorld hud;
    auto& stick = hud.AddMoveStick(JoystickType::Floating);
    hud.ui->LockAllButtons();
    hud.Down(kMoveCentre);
    hud.Move(kMoveCentre + engine::Vector2(kMoveRadius, 0));
    hud.Up(kMoveCentre + engine::Vector2(kMoveRadius, 0));
    // A refused press starts no move, and its release must then not report an end, so that starts
    // and ends stay in pairs.
    EXPECT_EQ(hud.moveStarts, 0);
    EXPECT_EQ(hud.moveEnds, 0);
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));

    hud.ui->UnlockAllButtons();
    // A fresh press is needed after the unlock, and nothing left over from the refused one may get
    // in its way.
    hud.Down(kMoveCentre);
    hud.Move(kMoveCentre + engine::Vector2(kMoveRadius, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1);
}

TEST(MovementJoystickTest, AFixedJoystickTakesPressesAndEndsThemAtTheRelease) {
    HudWorld hud;
    auto& stick = hud.AddFixedStick();
    hud.Down(kMoveCentre);
    // This flag marks a press in progress: set on the way down, cleared at the release.
    EXPECT_TRUE(stick.IsFingerDownTriggered);
    hud.Move(kMoveCentre + engine::Vector2(-kMoveRadius / 2, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), -0.5f);
    hud.Up(kMoveCentre + engine::Vector2(-kMoveRadius / 2, 0));
    EXPECT_FALSE(stick.IsFingerDownTriggered);
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));
}

// Snapping of the stick's input, by axis option and flag.
TEST(MovementJoystickTest, SnappingFollowsTheAngleFromUp) {
    struct Case {
        AxisOptions options;
        engine::Vector2 input;
        engine::Vector2 snapped;  // (Horizontal with snapX, Vertical with snapY)
    };
    const Case cases[] = {
        {AxisOptions::Both, {0.7f, 0.7f}, {1, 1}},     // 45 degrees from up
        {AxisOptions::Both, {0.95f, 0.1f}, {1, 0}},    // near the horizontal
        {AxisOptions::Both, {0.2f, 0.9f}, {0, 1}},     // about 12.5 degrees from up
        {AxisOptions::Both, {-0.9f, -0.2f}, {-1, 0}},  // pointing left and down
        {AxisOptions::Horizontal, {0.1f, 0}, {1, 0}},  // any sign snaps when restricted
        {AxisOptions::Vertical, {0, -0.05f}, {0, -1}}, {AxisOptions::Both, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        JoystickCore core;
        core.axisOptions = c.options;
        core.snapX = core.snapY = true;
        core.input = c.input;
        SCOPED_TRACE(::testing::Message() << c.input.x << ", " << c.input.y);
        EXPECT_EQ(core.Direction(), c.snapped);
        // With the flags off the same input must come through untouched, which shows that snapping
        // changes the reading and not the stored input.
        core.snapX = core.snapY = false;
        EXPECT_EQ(core.Direction(), c.input);
    }
}

TEST(MovementJoystickTest, AStickOutsideAnyCanvasLogsTheSetUpError) {
    HudWorld hud;
    // Created without the canvas as parent, so the stick finds none above it; the error is
    // expected in the log by the end of the first frame.
    auto& object = hud.world.Create("Stray");
    engine::RectTransform::Of(object);
    object.AddComponent<VariableJoystick>();
    hud.world.Frame();
    EXPECT_TRUE(hud.world.log().Contains("The Joystick is not placed inside a canvas"));
}

}  // namespace
}  // namespace Glimmets::Hud
