/*
 * Drives an Animator through its parameters and checks the resulting state and the transforms its
 * clips write. The first fixture has a bare animator for parameters, speed and the enabled flag.
 * The second builds a small state machine whose transitions compare parameters on each frame, so a
 * test sets a parameter, runs frames, then reads the state name and the animated scale or
 * position. Mistakes such as a wrong type or an unknown name are expected to log a warning and
 * leave the animator as it was, which the tests check by counting warnings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Animator& animator = world.Create("Model").AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersByNameAndType) {
    animator.AddParameter("Visit", AnimatorParameterType::Bool);
    animator.AddParameter("Hit", AnimatorParameterType::Trigger);
    animator.AddParameter("Blend", AnimatorParameterType::Float);
    animator.AddParameter("Level", AnimatorParameterType::Int);
    animator.SetBool("Visit", true);
    animator.SetFloat("Blend", 0.5f);
    animator.SetInt("Level", 3);
    animator.SetTrigger("Hit");
    EXPECT_TRUE(animator.GetBool("Visit"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5f);
    EXPECT_EQ(animator.GetInt("Level"), 3);
    EXPECT_TRUE(animator.GetTrigger("Hit"));
    animator.ResetTrigger("Hit");
    EXPECT_FALSE(animator.GetTrigger("Hit"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0);

    // Names and types are checked on reads and writes alike. The three warnings come from this
    // call, the unknown trigger and the read of "Jump" as a bool, and "Hit" stays unset.
    animator.SetBool("Hit", true);  // a trigger, not a bool
    animator.SetTrigger("Jump");    // unknown
    EXPECT_FALSE(animator.GetTrigger("Hit"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 3);
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Warning, "\"Hit\" on \"Model\" is a trigger, not a bool"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"Jump\" does not exist"));
}

TEST_F(AnimatorTest, SpeedAndEnabled) {
    animator.SetSpeed(0);
    // Infinity is refused, so the 0 set just before remains.
    animator.SetSpeed(INFINITY);
    EXPECT_FLOAT_EQ(animator.speed(), 0.0f);
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.isActiveAndEnabled());
}

// Frames of 0.25 s. A shrinking zone: the animator on "Zone" scales its child "Ring" from 40
// to 8 (x and z) over 8 s once "active" is set, at the pace of "pace".
class AnimatorClipTest : public ::testing::Test {
protected:
    AnimatorClipTest() {
        ring.transform().SetLocalScale(Vector3(40.0f, 1.0f, 40.0f));
        // Parameters come first because a state or transition that names an unknown one is
        // refused.
        animator.AddParameter("active", AnimatorParameterType::Bool);
        animator.AddParameter("pace", AnimatorParameterType::Float);
        animator.SetFloat("pace", 1.0f);
        AnimationClip shrink{"Shrink", 8.0f};
        for (auto axis : {TransformProperty::LocalScaleX, TransformProperty::LocalScaleZ})
            shrink.curves.push_back({"Ring", axis, AnimationCurve::Linear(0, 40, 8, 8)});
        // Idle has no clip and is where the machine stands until a transition fires, without a
        // call to Play.
        animator.AddState({"Idle"});
        animator.AddState({"Shrink", shrink, 1.0f, "pace"});
        animator.AddTransition({"Idle", "Shrink", {{"active", AnimatorConditionMode::If}}});
        animator.AddTransition({"Shrink", "Idle", {{"active", AnimatorConditionMode::IfNot}}});
    }

    // Half the x scale, so it starts at 20 and shrinks by 2 per second at pace 1.
    float Radius() const { return ring.transform().localScale().x / 2; }

    // The objects must be created before the animator that is added to the zone, and all of them
    // before the constructor's body uses them.
    testing::TestWorld world{0.25f};
    GameObject& zone = world.Create("Zone");
    GameObject& ring = world.Create("Ring", &zone);
    Animator& animator = zone.AddComponent<Animator>();
};

TEST_F(AnimatorClipTest, AParameterStartsAndSpeedsAClipThatReachesItsKeysAcrossALongFrame) {
    world.Frames(4);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FLOAT_EQ(Radius(), 20.0f);

    animator.SetBool("active", true);
    world.Frames(8);  // 2 s
    EXPECT_EQ(animator.currentState(), "Shrink");
    // Two seconds take the scale from 40 to 32, a radius of 16. Had the transition cost a frame of
    // clip time, the radius would be 16.5.
    EXPECT_NEAR(Radius(), 16.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ring.transform().localScale().z, ring.transform().localScale().x);

    animator.SetFloat("pace", 2.0f);
    world.Frames(4);  // 1 s at twice the pace
    // The new pace applies to the running clip: 2 s more of clip time bring it to 4 of 8 s, scale
    // 24.
    EXPECT_NEAR(Radius(), 12.0f, 1e-4f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-5f);

    // The clip stands at 4 s, so another 10 s would overshoot its 8 s. The curve must hold its
    // last value, 8, rather than extrapolate.
    Time::SetTimeScale(20.0f);  // one frame of 5 s, 10 s of clip: held at the last key
    world.Frame();
    EXPECT_FLOAT_EQ(Radius(), 4.0f);
    EXPECT_FLOAT_EQ(ring.transform().localScale().y, 1.0f) << "only the curves' axes move";
    Time::SetTimeScale(1.0f);

    animator.SetBool("active", false);
    world.Frames(2);
    EXPECT_EQ(animator.currentState(), "Idle");
    // Idle writes nothing, so the ring keeps the last scale and does not return to 40.
    EXPECT_FLOAT_EQ(Radius(), 4.0f);
    animator.SetBool("active", true);
    world.Frame();
    // Pace is still 2, so one frame is 0.5 s of clip: 40 - 2 = 38, half of which is 19.
    EXPECT_NEAR(Radius(), 19.0f, 1e-4f) << "started again from its first key";
}

TEST_F(AnimatorClipTest, ATriggerPlaysAClipOnceAndTheExitTimeLeavesIt) {
    animator.AddParameter("Hit", AnimatorParameterType::Trigger);
    AnimationClip bounce{"Bounce", 1.0f};
    // The curve moves the animator's own object, Zone: up to 2 at half a second and back to 0.
    bounce.curves.push_back(
        {"", TransformProperty::LocalPositionY, AnimationCurve({{0, 0}, {0.5f, 2}, {1, 0}})});
    animator.AddState({"Bounce", bounce});
    animator.AddTransition({"Idle", "Bounce", {{"Hit", AnimatorConditionMode::If}}});
    // No conditions here: the exit time of 1 alone lets this transition fire, once the clip has
    // run its full length.
    animator.AddTransition({"Bounce", "Idle", {}, 1.0f});
    world.Frame();

    animator.SetTrigger("Hit");
    world.Frame();
    EXPECT_EQ(animator.currentState(), "Bounce");
    EXPECT_FALSE(animator.GetTrigger("Hit")) << "used by the transition";
    // The clip already advances on the frame of the transition: 0.25 s is halfway to the key at
    // 0.5 s, so y is 1.
    EXPECT_NEAR(zone.transform().localPosition().y, 1.0f, 1e-4f);
    world.Frame();
    EXPECT_FLOAT_EQ(zone.transform().localPosition().y, 2.0f);
    world.Frames(2);
    EXPECT_FLOAT_EQ(zone.transform().localPosition().y, 0.0f);
    // The clip reached its end on the frame before, so by this one the exit transition has been
    // taken.
    world.Frame();
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.SetEnabled(false);
    animator.SetTrigger("Hit");
    world.Frames(2);
    EXPECT_EQ(animator.currentState(), "Idle") << "a disabled animator stands still";
}

TEST_F(AnimatorClipTest, StatesAndTransitionsThatCannotWorkAreRefused) {
    // Seven faulty additions, one warning each: a repeated state name, a speed parameter that is
    // not a float, an unknown target, an unknown parameter, If on a float, Greater on a bool, and
    // a transition with neither condition nor exit time.
    animator.AddState({"Idle"});
    animator.AddState({"Fast", AnimationClip{"Fast", 1.0f}, 1.0f, "active"});
    animator.AddTransition({"Idle", "Nowhere", {{"active", AnimatorConditionMode::If}}});
    animator.AddTransition({"Idle", "Shrink", {{"missing", AnimatorConditionMode::If}}});
    animator.AddTransition({"Idle", "Shrink", {{"pace", AnimatorConditionMode::If}}});
    animator.AddTransition({"Idle", "Shrink", {{"active", AnimatorConditionMode::Greater}}});
    animator.AddTransition({"Idle", "Shrink"});
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 7);
    // The refused state was not kept, so playing it by name warns too.
    animator.Play("Fast");
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 8);

    // A pace above zero and several frames give the refused transitions a chance to fire if one
    // had been stored.
    animator.SetFloat("pace", 3.0f);
    world.Frames(4);
    EXPECT_EQ(animator.currentState(), "Idle") << "only the two working transitions remain";
}

}  // namespace
}  // namespace engine
