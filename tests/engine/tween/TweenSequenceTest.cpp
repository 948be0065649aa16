/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays it
 * through loops, nesting, refused edits and early completion. Callbacks made by Record log a name
 * and frame number into events, while tweens made by Linear drive the shared value, so a test can
 * compare both what fired and where the value stood. Sequences are built before the first frame,
 * since a started one accepts no more parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Events = std::vector<std::pair<std::string, int>>;

// Frames of 0.1 s; events are recorded with the frame they fired in.
class TweenSequenceTest : public ::testing::Test {
protected:
    // The name is copied into the callback, but the frame number is read when the callback fires,
    // so each event shows its real time.
    std::function<void()> Record(std::string name) {
        return [this, name] { events.emplace_back(name, Time::frameCount()); };
    }
    // The start is read from value when the tween begins, so one Linear placed after another
    // continues from where the first ended. The linear ease keeps values proportional to time.
    Tween Linear(float end, float duration) {
        return Tweens::To(
                   owner, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    testing::TestWorld world{0.1f};
    // Owns the delayed calls, value tweens and sequences.
    GameObject& owner = world.Create("owner");
    float value = 0.0f;
    Events events;
};

TEST_F(TweenSequenceTest, InsertedTweensAndCallbacksFireAtTheirTimes) {
    Sequence sequence = Tweens::Sequence(owner);
    // The order of calls matters: Join starts with the last appended item, Append continues from
    // the end reached so far, and the final PrependInterval shifts everything already placed.
    sequence
        .Append(Linear(1.0f, 0.5f).OnComplete(Record("A")))  // 0.0 - 0.5
        .AppendCallback(Record("at 0.5"))
        .Join(Linear(3.0f, 0.3f).OnComplete(Record("B")))  // 0.5 - 0.8, joined to the callback
        .AppendInterval(0.2f)                              // to 1.0
        .Insert(0.2f, Tweens::DelayedCall(owner, 0.2f, Record("C")))  // 0.2 - 0.4
        .InsertCallback(0.3f, Record("at 0.3"))
        .AppendCallback(Record("at 1.0"))
        .PrependInterval(0.1f);  // everything 0.1 s later
    sequence.OnComplete(Record("sequence"));

    struct Sample {
        int frame;
        float value;
    };
    // B starts from A's end value, read when the sequence reaches it.
    for (const Sample& s : {Sample{1, 0.0f}, Sample{3, 0.4f}, Sample{6, 1.0f}, Sample{8, 2.333333f},
                            Sample{11, 3.0f}}) {
        // Samples hold absolute frame numbers, so only the difference is run. At frame 8 the
        // timeline is at 0.7 s, 0.2 s into B: 1 + 2 * 0.2 / 0.3 = 2.3333.
        world.Frames(s.frame - Time::frameCount());
        EXPECT_NEAR(value, s.value, 1e-4f) << "frame " << s.frame;
    }
    // Order within a frame counts too: A completes before the callback placed at its end, and the
    // sequence completes last. Frames include the prepended 0.1 s, so 0.3 s fires on frame 4.
    EXPECT_EQ(events, (Events{{"at 0.3", 4},
                              {"C", 5},
                              {"A", 6},
                              {"at 0.5", 6},
                              {"B", 9},
                              {"at 1.0", 11},
                              {"sequence", 11}}));
    EXPECT_FALSE(sequence.IsActive());
}

// Three loops of 0.2 s take six frames.
TEST_F(TweenSequenceTest, RestartLoopsRewindTheTimelineAndRefireCallbacks) {
    int steps = 0;
    Sequence sequence = Tweens::Sequence(owner);
    sequence.Append(Linear(1.0f, 0.2f)).InsertCallback(0.0f, Record("start"));
    sequence.SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete(Record("done"));
    world.Frame();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    world.Frame();  // the second loop starts as the first one ends
    EXPECT_EQ(value, 0.0f);
    world.Frame();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    world.Frames(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 3);
    // Loops begin on frames 1, 2 and 4. Frame 6 ends the last loop, so it fires no further start
    // and value stays at 1 instead of rewinding.
    EXPECT_EQ(events, (Events{{"start", 1}, {"start", 2}, {"start", 4}, {"done", 6}}));
}

// Forward for two frames, back for two: the third frame is halfway back, and the fourth ends at
// the start value.
TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackward) {
    Sequence sequence = Tweens::Sequence(owner);
    sequence.Append(Linear(1.0f, 0.2f)).SetLoops(2, LoopType::Yoyo);
    world.Frames(3);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    world.Frame();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, NestedTweensAreTimedByTheirSequence) {
    // An endless child would keep the sequence from ever ending, so it plays once, with a warning.
    // Its delay counts inside the sequence: 0.1 + 0.2 = 0.3 s, hence "after" on frame 3.
    Tween nested = Linear(1.0f, 0.2f).SetLoops(-1).SetDelay(0.1f);
    Sequence sequence = Tweens::Sequence(owner);
    sequence.Append(nested).AppendCallback(Record("after"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "loops forever"));

    nested.Kill();  // refused: the sequence owns it
    EXPECT_TRUE(nested.IsActive());
    world.Frames(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (Events{{"after", 3}}));
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(TweenSequenceTest, BadSequenceEditsAreRefusedWithAnError) {
    Sequence sequence = Tweens::Sequence(owner);
    Tween started = Linear(1.0f, 1.0f);
    // The interval keeps the sequence running past the first frame, so the Append below meets one
    // that is started but not finished.
    sequence.AppendInterval(1.0f);
    world.Frame();
    sequence.Append(Tweens::DelayedCall(owner, 1.0f, nullptr));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "once it has started"));

    Sequence other = Tweens::Sequence(owner);
    other.Append(started).Append(other).Append(Tween());
    // One error for the late Append, then one each for a tween already running, a sequence added
    // to itself and an empty handle.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 4);
    world.Frames(12);
    EXPECT_EQ(value, 1.0f);  // the refused tween ran on its own
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    Sequence sequence = Tweens::Sequence(owner);
    sequence.Append(Linear(2.0f, 1.0f))
        .AppendCallback(Record("callback"))
        .OnComplete(Record("done"));
    world.Frame();
    // Runs the remaining 0.9 s at once, in timeline order. No further frame passes, so both events
    // carry frame 1.
    Tweens::Kill(sequence, true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(events, (Events{{"callback", 1}, {"done", 1}}));
}

}  // namespace
}  // namespace engine
