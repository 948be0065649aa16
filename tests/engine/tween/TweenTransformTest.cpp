/*
 * Checks the tweens that drive a Transform: moves, scales, rotations, look-at, jumps, punches,
 * shakes and paths. Each test places an object, starts a tween, runs as many 0.1 s frames as the
 * duration needs and compares the transform with the expected pose. Results are compared exactly
 * where the tween must land on its end or return to its start, and with a tolerance where the pose
 * is computed along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Frames of 0.1 s.
class TweenTransformTest : public ::testing::Test {
protected:
    // Each call creates a new object, so a test that calls it twice gets two independent
    // transforms.
    Transform& Make(const Vector3& position = Vector3(0.0f)) {
        Transform& t = world.Create("moved").transform();
        t.SetPosition(position);
        return t;
    }

    testing::TestWorld world{0.1f};
};

using testing::ExpectNear;

// All rows last 0.5 s and run under the same ease, and each check looks only at the final pose.
TEST_F(TweenTransformTest, PropertyTweensEndOnTheirValues) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        std::function<void(Transform&)> check;
    };
    const Case cases[] = {
        {"move", [](Transform& t) { return Tweens::Move(t, Vector3(1, 2, 3), 0.5f); },
         [](Transform& t) { ExpectNear(t.position(), Vector3(1, 2, 3)); }},
        {"move x under a moved parent", [](Transform& t) { return Tweens::MoveX(t, 4.0f, 0.5f); },
         [](Transform& t) {
             // World x is 4 with the parent at x = 1, so local x must be 3. World y stays at the
             // parent's 1, since only x is animated.
             ExpectNear(t.position(), Vector3(4, 1, 0));
             ExpectNear(t.localPosition(), Vector3(3, 0, 0));
         }},
        {"relative local move y",
         [](Transform& t) { return Tweens::LocalMoveY(t, 2.0f, 0.5f).SetRelative(); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vector3(0, 2, 0)); }},
        {"local move x", [](Transform& t) { return Tweens::LocalMoveX(t, -1.0f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vector3(-1, 0, 0)); }},
        {"uniform scale", [](Transform& t) { return Tweens::Scale(t, 0.0f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), Vector3(0.0f)); }},
        {"x scale", [](Transform& t) { return Tweens::ScaleX(t, 3.0f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), Vector3(3, 1, 1)); }},
        {"rotate to Euler", [](Transform& t) { return Tweens::Rotate(t, Vector3(0, 90, 0), 0.5f); },
         [](Transform& t) { ExpectNear(t.forward(), Vector3(1, 0, 0)); }},
        {"local rotate to identity",
         [](Transform& t) {
             // Turned away first; a new child already has the identity rotation, and the tween
             // would have nothing to do.
             t.SetLocalRotation(Quat::Euler(30, 60, 0));
             return Tweens::LocalRotate(t, Quat::Identity(), 0.5f);
         },
         [](Transform& t) { EXPECT_EQ(Quat::Angle(t.localRotation(), Quat::Identity()), 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world.Create("parent");
        // The offset makes world and local positions differ, so a tween that confused the two
        // would miss its expected value.
        parent.transform().SetPosition(Vector3(1, 1, 0));
        Transform& t = world.Create("child", &parent).transform();
        // InOutBack overshoots at both ends, so the checks also show that the last update lands on
        // the end value.
        c.make(t).SetEase(Ease::InOutBack);
        world.Frames(5);
        c.check(t);
    }
}

TEST_F(TweenTransformTest, ZeroSecondLookAtTurnsOnlyTheYawAtTheNextUpdate) {
    Transform& t = Make();
    int completes = 0;
    Tweens::LookAt(t, Vector3(1, 5, 1), 0.0f, AxisConstraint::Y).OnComplete([&] { ++completes; });
    // Nothing turns on creation, even with zero duration.
    ExpectNear(t.forward(), Vector3(0, 0, 1));
    world.Frame();
    // The target is 5 up, but the Y constraint drops the height, leaving the flat direction (1, 0,
    // 1).
    ExpectNear(t.forward(), Vec::Normalized(Vector3(1, 0, 1)));
    EXPECT_EQ(completes, 1);

    // Without a constraint the object may pitch, here straight down, where the view direction is
    // parallel to the up axis.
    Tweens::LookAt(t, Vector3(0, -1, 0), 0.2f);
    world.Frames(2);
    ExpectNear(t.forward(), Vector3(0, -1, 0));
}

TEST_F(TweenTransformTest, JumpHopsOnTheWayAndLandsOnTheEnd) {
    Transform& t = Make();
    // Two hops of height 2 in 1 s. After 0.2 s the first hop is 0.4 done: 4 * 2 * 0.4 * 0.6 = 1.92
    // high, with x at 4 * 0.2 = 0.8.
    Tweens::Jump(t, Vector3(4, 0, 0), 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    struct Sample {
        int frames;
        Vector3 position;
    };
    // Peaks at a quarter and three quarters, touches down halfway.
    for (const Sample& s : {Sample{2, Vector3(0.8f, 1.92f, 0)}, Sample{3, Vector3(2, 0, 0)},
                            Sample{5, Vector3(4, 0, 0)}}) {
        // These counts are steps since the previous sample, so 2, 3 and 5 add up to the full ten
        // frames.
        world.Frames(s.frames);
        ExpectNear(t.position(), s.position);
    }
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
}

TEST_F(TweenTransformTest, PunchSwingsAndReturnsExactlyToTheStart) {
    Transform& t = Make();
    t.SetLocalScale(Vector3(1.0f));
    Tweens::PunchScale(t, Vector3(0.5f), 1.0f, 5, 0.0f).SetEase(Ease::Linear);
    // Records the peak, so that a punch that never moved the scale cannot pass the lower-bound
    // check in the loop.
    float largest = 1.0f;
    for (int i = 0; i < 9; ++i) {
        world.Frame();
        EXPECT_GE(t.localScale().x, 1.0f) << "elasticity 0 never swings back past the start";
        largest = std::max(largest, t.localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    world.Frame();
    // The tenth frame ends the punch and must restore the scale exactly, with no remainder of the
    // swing.
    EXPECT_EQ(t.localScale(), Vector3(1.0f));
}

TEST_F(TweenTransformTest, SeededShakesRepeatAndEndWhereTheyStarted) {
    auto shake = [this] {
        Transform& t = Make();
        // Seeding before the tween is made gives both runs the same random numbers, whenever the
        // shake draws them.
        Random::InitState(42);
        Tweens::ShakeRotation(t, 0.5f, Vector3(0, 0, 30), 10, 90.0f, true);
        std::vector<Quaternion> rotations;
        for (int i = 0; i < 4; ++i) {
            world.Frame();
            rotations.push_back(t.localRotation());
        }
        // The fifth frame completes the 0.5 s shake, so the rotation must be back where it began.
        world.Frame();
        EXPECT_LT(Quat::Angle(t.localRotation(), Quat::Identity()), 0.01f);
        return rotations;
    };
    const std::vector<Quaternion> first = shake();
    // Two runs without any shaking would also be equal, so the first frame has to show a real
    // turn.
    EXPECT_GT(Quat::Angle(first[0], Quat::Identity()), 1.0f);
    EXPECT_EQ(shake(), first);
}

TEST_F(TweenTransformTest, PositionShakeStaysWithinItsStrength) {
    Transform& t = Make(Vector3(5, 0, 0));
    Tweens::ShakePosition(t, 1.0f, Vector3(0.5f, 0.0f, 0.5f), 20, 180.0f, false);
    for (int i = 0; i < 9; ++i) {
        world.Frame();
        // Measured from the start at x = 5, since the shake is added to the position the object
        // had.
        const Vector3 offset = t.localPosition() - Vector3(5, 0, 0);
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-5f);
        // Zero strength on an axis must leave it untouched, so this is exact, while x gets a
        // little room for rounding.
        EXPECT_EQ(offset.y, 0.0f);
    }
    world.Frame();
    EXPECT_EQ(t.localPosition(), Vector3(5, 0, 0));
}

TEST_F(TweenTransformTest, PathRunsThroughTheWaypointsAtItsSpeedFacingAlongIt) {
    Transform& t = Make();
    const std::vector<Vector3> waypoints{Vector3(2, 0, 2), Vector3(4, 0, 0)};
    // The curve starts at the object's own position, followed by the waypoints. Using its length
    // as the speed makes the trip take length / length = 1 s, or ten frames.
    const float length = SampleCatmullRom(Vector3(0.0f), waypoints).length();
    int completes = 0;
    Tweens::Path(t, waypoints, length, true).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
        ++completes;
    });
    world.Frames(5);
    // The route is symmetric, so half the distance is the middle waypoint, where the curve runs
    // level along x. The tolerance allows for the curve being sampled.
    ExpectNear(t.position(), Vector3(2, 0, 2), 0.05f);
    ExpectNear(t.forward(), Vector3(1, 0, 0), 0.05f);
    world.Frames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    // The last stretch runs back down towards z = 0, so an object facing along the path ends up
    // looking towards negative z.
    EXPECT_LT(t.forward().z, -0.5f);
}

}  // namespace
}  // namespace engine
