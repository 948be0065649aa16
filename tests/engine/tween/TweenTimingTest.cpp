/*
 * Checks the clock and value rules of single tweens: delays, loops, time scale, eases, speed-based
 * durations, pausing and early completion. Most tests animate the fixture's value or count
 * callbacks, run a known number of 0.1 s frames and compare with figures worked out by hand.
 * Tweens read their start value when they begin, not when they are created, and several tests
 * change the value in between to show it. The last test needs no world and checks the ease
 * functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternions.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Frames of 0.1 s, so times line up with frame counts.
class TweenTimingTest : public ::testing::Test {
protected:
    // Sets no ease, so the default applies unless the caller replaces it. The getter runs when the
    // tween starts, so changes made to value before then count.
    Tween FloatTween(float end, float duration) {
        return Tweens::To(
            owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    // Must come before owner, which is created from it during member initialization.
    testing::TestWorld world{0.1f};
    // Owns the delayed calls, value tweens and sequences.
    GameObject& owner = world.Create("owner");
    float value = 0.0f;
};

TEST_F(TweenTimingTest, DelayedCallsOnUnscaledTimeRunWhileTimeScaleIsZero) {
    int scaled = 0;
    int unscaled = 0;
    Tweens::DelayedCall(owner, 0.3f, [&] { ++scaled; });
    // The last argument selects unscaled time, so this call is due on frame 3 even though the
    // scaled clock stands still.
    Tweens::DelayedCall(
        owner, 0.3f, [&] { ++unscaled; }, true);
    Time::SetTimeScale(0.0f);
    world.Frames(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);

    Time::SetTimeScale(1.0f);
    // The five frames at scale zero added nothing to the scaled call. It needs its full 0.3 s from
    // here, so two frames are too few and the third fires it.
    world.Frames(2);
    EXPECT_EQ(scaled, 0);
    world.Frame();
    EXPECT_EQ(scaled, 1);
}

// A loop count of 0 behaves like 1, and -1 repeats without end. The delayed callback runs once per
// repetition, and OnComplete only after the last one.
TEST_F(TweenTimingTest, LoopsFireAStepCallbackPerRepetitionThenOnComplete) {
    struct Case {
        int loops;
        int steps;
        int completes;
        bool activeAfter;
    };
    // A 0.3 s delayed call run for 1 s.
    for (const Case& c :
         {Case{0, 1, 1, false}, Case{1, 1, 1, false}, Case{3, 3, 1, false}, Case{-1, 3, 0, true}}) {
        SCOPED_TRACE("loops " + std::to_string(c.loops));
        // The world keeps running from row to row, so step frames are counted from the start of
        // the row.
        const int first = Time::frameCount();
        std::vector<int> stepFrames;
        int completes = 0;
        Tween timer = Tweens::DelayedCall(owner, 0.3f,
                                          [&] { stepFrames.push_back(Time::frameCount() - first); })
                          .SetLoops(c.loops)
                          .OnComplete([&] { ++completes; });
        world.Frames(10);
        EXPECT_EQ(static_cast<int>(stepFrames.size()), c.steps);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(timer.IsActive(), c.activeAfter);
        // Steps must land on frames 3, 6 and 9, which shows that repetitions do not drift.
        for (std::size_t i = 0; i < stepFrames.size(); ++i)
            EXPECT_EQ(stepFrames[i], 3 * static_cast<int>(i + 1));
        // The endless timer is still active here and its callback refers to locals of this
        // iteration, so it has to stop before they go out of scope.
        timer.Kill();
    }
}

// Four repetitions of 0.02 s take 0.08 s, less than one frame, so a single update must fire all
// four.
TEST_F(TweenTimingTest, ShortLoopsCatchUpWithinALongFrame) {
    int steps = 0;
    Tweens::DelayedCall(owner, 0.02f, [&] { ++steps; }).SetLoops(4);
    world.Frame();
    EXPECT_EQ(steps, 4);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesAtTheNextUpdateEvenWithTimeScaleZero) {
    int completes = 0;
    FloatTween(3.0f, 0.0f).OnComplete([&] { ++completes; });
    Time::SetTimeScale(0.0f);
    // Even a zero-length tween writes nothing when created; the end value arrives with the next
    // update, though no scaled time passes.
    EXPECT_EQ(value, 0.0f);
    world.Frame();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
    world.Frames(2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTimingTest, StartValueIsReadAtTheFirstUpdateAfterTheDelay) {
    FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.2f);
    value = 5.0f;  // changed after creation, before the tween starts
    world.Frames(2);
    // The delay is just used up, so the tween stands at its start, which is the changed value 5
    // and not the 0 it was created with.
    EXPECT_EQ(value, 5.0f);
    world.Frames(5);
    // Seven frames less the 0.2 s delay leave 0.5 s of 1 s: 5 + (10 - 5) * 0.5 = 7.5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

// The end value becomes an offset from the start: 2 + 3 = 5.
TEST_F(TweenTimingTest, RelativeTweenEndsAtStartPlusOffset) {
    value = 2.0f;
    FloatTween(3.0f, 0.2f).SetRelative();
    world.Frames(2);
    EXPECT_EQ(value, 5.0f);
}

// At the turn, on frame 2, the value is the full end value, where a restarting loop would be back
// at the start.
TEST_F(TweenTimingTest, YoyoLoopsGoBackAndEndAtTheStart) {
    FloatTween(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    world.Frames(2);
    EXPECT_EQ(value, 1.0f);
    world.Frame();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    world.Frame();
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTimingTest, EveryEaseReachesExactEndValues) {
    // Stepping through the enum by number relies on its values being consecutive from Linear to
    // InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE("ease " + std::to_string(e));
        // The previous pass leaves value at 7.3, so without this reset the tween would start on
        // its own end value.
        value = 0.3f;
        FloatTween(7.3f, 0.3f).SetEase(static_cast<Ease>(e));
        world.Frames(3);
        EXPECT_EQ(value, 7.3f);
        // Goes from 7.3 to -1.1 and back in four frames. The exact comparison requires the start
        // value to be restored without rounding error.
        FloatTween(-1.1f, 0.2f).SetEase(static_cast<Ease>(e)).SetLoops(2, LoopType::Yoyo);
        world.Frames(4);
        EXPECT_EQ(value, 7.3f);
    }
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuadAndCurvesReplaceIt) {
    FloatTween(1.0f, 1.0f);
    world.Frames(5);
    // OutQuad at half time: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-5f);

    float curved = 0.0f;
    Tweens::To(
        owner, [&] { return curved; }, [&](float v) { curved = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    world.Frames(2);
    // The curve's output is used directly as progress. It rises from 0 to 2, so at 0.2 s it gives
    // 0.4, and 0.4 * 10 = 4.
    EXPECT_NEAR(curved, 4.0f, 1e-4f);
}

TEST_F(TweenTimingTest, SpeedBasedDurationComesFromTheDistanceAtStart) {
    GameObject& mover = world.Create("mover");
    GameObject& turner = world.Create("turner");
    std::vector<int> completeFrames;
    auto record = [&] { completeFrames.push_back(Time::frameCount()); };
    // 3 units at 10 per second from where the mover is after the delay (5 from where it was
    // made): 0.1 s of delay, then 0.3 s.
    Tweens::Move(mover.transform(), Vector3(3, 4, 0), 10.0f)
        .SetSpeedBased()
        .SetDelay(0.1f)
        .OnComplete(record);
    // Moved after the tween was made but before its delay ends, which shortens the distance from 5
    // to 3.
    mover.transform().SetPosition(Vector3(0, 4, 0));
    // 90 degrees at 180 per second, and 2 units at 4 per second: 0.5 s each.
    Tweens::Rotate(turner.transform(), Vector3(0, 90, 0), 180.0f)
        .SetSpeedBased()
        .OnComplete(record);
    FloatTween(2.0f, 4.0f).SetSpeedBased().OnComplete(record);
    world.Frames(6);
    // The mover ends at 0.4 s. With the distance measured at creation it would need 0.1 + 0.5 s
    // and end on frame 6.
    EXPECT_EQ(completeFrames, (std::vector<int>{4, 5, 5}));
    EXPECT_EQ(mover.transform().position(), Vector3(3, 4, 0));
}

TEST_F(TweenTimingTest, KillWithCompleteAppliesTheEndAndFiresOnCompleteOnce) {
    int completes = 0;
    int kills = 0;
    Tween running =
        FloatTween(10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    world.Frames(2);
    running.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(running.IsActive());
    // Runs past the tween's original end at 1 s, so a tween still alive would complete a second
    // time.
    world.Frames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTimingTest, ATweenCompletingItselfFromItsUpdateCompletesOnce) {
    int completes = 0;
    int kills = 0;
    // Declared first so that the lambda can refer to it; the handle is assigned before any frame
    // runs the callback.
    Tween tween;
    tween = FloatTween(10.0f, 1.0f)
                .OnUpdate([&] {
                    // Complete() moves value to 10 and fires OnUpdate again, which passes this
                    // test and calls Complete() from inside itself. The nested call must not fire
                    // the callbacks twice.
                    if (value > 0.0f)
                        tween.Complete();  // called again by the update that completing fires
                })
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
    world.Frames(3);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTimingTest, CompletingBeforeTheFirstUpdateReadsTheStartThenEnds) {
    float other = 1.0f;
    int steps = 0;
    int completes = 0;
    Tween unstarted = Tweens::To(
                          owner, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f)
                          .SetDelay(2.0f);
    Tween timer = Tweens::DelayedCall(owner, 1.0f, [&] { ++steps; }).SetLoops(-1).OnComplete([&] {
        ++completes;
    });
    // Skips the 2 s delay as well as the duration, with no frame run before it.
    Tweens::Kill(unstarted, true);
    // Completing an endless timer finishes the current repetition only: one step, then OnComplete.
    timer.Complete();
    EXPECT_EQ(other, 4.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 1);
    // Passes the timer's 1 s mark, where a surviving loop would step again.
    world.Frames(12);
    EXPECT_EQ(steps, 1);
}

TEST_F(TweenTimingTest, PausedTweensHoldUntilPlayed) {
    Tween tween = FloatTween(1.0f, 0.2f).SetEase(Ease::Linear);
    tween.Pause();
    // Longer than the whole 0.2 s tween, so any time counted while paused would show up in value.
    world.Frames(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    world.Frame();
    // Only the one frame after Play() counts: 0.1 / 0.2 = 0.5.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

// Every type runs linearly for half its duration, so each result is the midpoint of start and end.
// Rotations are compared by angle, with a small tolerance in degrees.
TEST_F(TweenTimingTest, ValueTypesInterpolate) {
    int count = 0;
    Vector2 point(0.0f);
    Quaternion turn = Quat::Identity();
    Color colour = Color::black;
    Tweens::To(
        owner, [&] { return count; }, [&](int v) { count = v; }, 10, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return point; }, [&](Vector2 v) { point = v; }, Vector2(2, 4), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return turn; }, [&](Quaternion q) { turn = q; }, Quat::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return colour; }, [&](Color c) { colour = c; }, Color::white, 1.0f)
        .SetEase(Ease::Linear);
    world.Frames(5);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(point.y, 2.0f, 1e-5f);
    EXPECT_NEAR(Quat::Angle(turn, Quat::Euler(0, 45, 0)), 0.0f, 0.1f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-5f);
    EXPECT_EQ(colour.a, 1.0f);
}

TEST(TweenEaseTest, NamedEasesFollowTheirCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In-out eases are sampled at a quarter because they all pass through 0.5 at half time, which
    // would not tell them apart. For example, InOutCubic gives 4 * 0.25^3 = 0.0625. Back and
    // elastic rows lie outside 0 to 1 where the curve overshoots.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InOutCirc, 0.25f, 0.066987f},
        {Ease::InBack, 0.5f, -0.087698f},
        {Ease::OutBack, 0.5f, 1.087698f},
        {Ease::InOutBack, 0.25f, -0.099682f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.011969f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.117188f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)));
        EXPECT_NEAR(EaseProgress(c.ease, c.t), c.expected, 1e-5f);
        // The ends must be exact, not just near: the plain exponential formula 2^(10 * (t - 1))
        // gives about 0.001 at t = 0, not 0.
        EXPECT_EQ(EaseProgress(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseProgress(c.ease, 1.0f), 1.0f);
    }
}

}  // namespace
}  // namespace engine
