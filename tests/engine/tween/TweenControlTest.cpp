/*
 * Checks the controls of a running tween: restart, rewind, playing backwards, and starting from a
 * given value, alone and inside a sequence. One helper tweens a fixture value and counts finished
 * loops and completions, so each test reads position and callbacks side by side. Going backwards
 * fires no callbacks, while going forward over the same stretch fires them again. A tween is
 * killed at its end unless told otherwise, so tests that use one afterwards turn that off.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Frames of 0.1 s and a linear tween of value over 1 s, so value reads as tenths of its time.
class TweenControlTest : public ::testing::Test {
protected:
    // The setter writes the fixture's value directly, so the tests see a change as soon as the
    // tween makes it, even between frames.
    Tween Linear(float end) {
        return Tweens::To(
                   owner, [this] { return value; }, [this](float v) { value = v; }, end, 1.0f)
            .SetEase(Ease::Linear)
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] { ++completes; });
    }

    testing::TestWorld world{0.1f};
    GameObject& owner = world.Create("owner");
    float value = 0.0f;
    int steps = 0;
    int completes = 0;
};

TEST_F(TweenControlTest, RestartWritesTheStartAtOnceAndWaitsTheDelayAgain) {
    Tween tween = Linear(10.0f).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo);
    world.Frames(7);  // 0.2 s of delay, then 0.5 s
    EXPECT_NEAR(value, 5.0f, 1e-4f);

    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    world.Frames(2);
    EXPECT_FLOAT_EQ(value, 0.0f) << "the delay runs again";
    // Ten frames out to 10 and five back to 5. Only the way out is a finished loop, so steps is 1.
    world.Frames(15);  // out in 1 s, back 0.5 s
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(steps, 1);

    tween.Restart(false);
    world.Frame();
    EXPECT_NEAR(value, 1.0f, 1e-4f) << "no delay this time";
    // With the frame before, 20 frames cover both loops: two more steps make 3, and the tween
    // completes.
    world.Frames(19);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive()) << "auto-killed at its end";
    // The tween is gone, so restarting it has no effect and completes stays at 1.
    tween.Restart();
    world.Frames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenControlTest, WithoutAutoKillATweenWaitsAtItsEndToBeRestarted) {
    Tween tween = Linear(10.0f).SetAutoKill(false);
    world.Frames(12);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Play();  // nothing left to play
    world.Frames(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);

    // Restart, unlike Play, goes back to the start, so the tween runs again and completes a second
    // time.
    tween.Restart();
    world.Frames(10);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenControlTest, PlayingBackwardsCrossesLoopsWithoutCallbacksAndStopsAtTheStart) {
    Tween tween = Linear(10.0f).SetLoops(3).SetAutoKill(false);
    world.Frames(15);  // loop 1, halfway
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(steps, 1);

    // Time runs back from 1.5 s. After three frames it is 1.2 s, 0.2 into the second loop; after
    // three more it is 0.9 s, which is 9 in the first.
    tween.PlayBackwards();
    world.Frames(3);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    world.Frames(3);
    EXPECT_NEAR(value, 9.0f, 1e-4f) << "back in the first loop";
    // Only nine frames are left to the start; the other three change nothing.
    world.Frames(12);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 0);

    tween.PlayForward();
    world.Frames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // One step from the first run and three from this full pass.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);

    // From the end, backwards again, after its delay has long passed.
    tween.PlayBackwards();
    // From the end at 3 s back to 2.6 s, which is 0.6 into the last loop.
    world.Frames(4);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
}

TEST_F(TweenControlTest, ABackwardSequenceRewindsItsTweensAndForwardFiresCallbacksAgain) {
    int passes = 0;
    Sequence sequence = Tweens::Sequence(owner);
    // The odd 0.45 s puts both ends of the tween between two frames, so no check depends on
    // rounding at an edge.
    sequence.AppendInterval(0.45f)
        .Append(Linear(10.0f))  // 0.45 - 1.45
        .AppendCallback([&] { ++passes; })
        .AppendInterval(1.0f)
        .SetAutoKill(false);
    world.Frames(20);
    EXPECT_EQ(passes, 1);
    sequence.PlayBackwards();
    // From 2.0 s back to 0.5 s, which is 0.05 s into the tween: a value of 0.5.
    world.Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    world.Frames(5);
    EXPECT_FLOAT_EQ(value, 0.0f) << "back before its start, the tween is rewound";
    EXPECT_EQ(passes, 1);
    sequence.PlayForward();
    // Forward to 2.0 s again, past the callback at 1.45 s, which raises passes to 2.
    world.Frames(20);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(passes, 2);
}

TEST_F(TweenControlTest, RewindGoesToTheStartAndPausesThere) {
    Tween tween = Linear(10.0f).SetDelay(0.3f);
    // Three frames of delay and five of the tween.
    world.Frames(8);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    world.Frames(5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());

    tween.Play();
    world.Frames(4);
    EXPECT_NEAR(value, 1.0f, 1e-4f) << "after the delay again";
}

TEST_F(TweenControlTest, FromStartsAtTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    value = 4.0f;
    // From swaps the ends: 10 becomes the start and the current 4 the end. Five frames after the
    // delay the value is halfway, at 7.
    Tween tween = Linear(10.0f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).From();
    EXPECT_FLOAT_EQ(value, 10.0f) << "written before the delay";
    world.Frames(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    world.Frames(5);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    world.Frames(5);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    tween.Restart(false);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // More than the 20 frames that two loops take, so the tween has ended.
    world.Frames(25);
    EXPECT_FLOAT_EQ(value, 10.0f) << "the yoyo comes back to the given value";
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenControlTest, AFromTweenPlaysInASequenceAndMisuseIsRefused) {
    value = 2.0f;
    Sequence sequence = Tweens::Sequence(owner);
    sequence.AppendInterval(0.5f).Append(Linear(6.0f).From());
    // From has written its value while the sequence was being built, before the 0.5 s interval has
    // run.
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Half a second of interval and half of the tween: midway between 6 and 2.
    world.Frames(10);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    world.Frames(5);
    EXPECT_FLOAT_EQ(value, 2.0f);

    Tween started = Linear(1.0f);
    // One frame starts the tween, which is what makes the From below too late.
    world.Frame();
    started.From();
    GameObject& body = world.Create("body");
    // A punch swings out and returns to where it began, so it has no end value to swap; the scale
    // stays at 1.
    Tweens::PunchScale(body.transform(), Vector3(1.0f), 1.0f).From();
    EXPECT_EQ(body.transform().localScale(), Vector3(1.0f));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "From is set before a tween starts"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "no end to start from"));
}

}  // namespace
}  // namespace engine
