/*
 * Steps an AnimationPlayer frame by frame and checks which event callbacks ran, in what order, and
 * what its clip states report. Play and CrossFade return a ClipState handle through which a test
 * adds events and reads time, weight and speed. Callbacks made by Note append their label to a
 * shared list, so comparing that list checks both the order and the number of firings. Event times
 * are fractions of the clip, with 1 as its end. Events added through a handle belong to one play,
 * while handlers set on the player serve the clip's authored events in later plays too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// A player with a one-second clip and three looping ones and a "body" mask, stepped in
// quarter seconds so that clip ends fall exactly on frames.
class AnimationPlayerTest : public ::testing::Test {
protected:
    // The braces hold name, length in seconds, whether the clip loops, and authored events. The
    // step can be changed so that a derived fixture gets finer frames with the same clips.
    explicit AnimationPlayerTest(float step = 0.25f) : world(step) {
        player.AddClip({"Attack", 1.0f, false, {}});
        player.AddClip({"Walk", 1.0f, true, {}});
        player.AddClip({"Run", 0.5f, true, {}});
        player.AddClip({"Idle", 2.0f, true, {}});
        player.AddMask("body");
    }

    // The callback keeps its own label but reaches the list through this, so it must not run after
    // the fixture is gone.
    std::function<void()> Note(std::string label) {
        return [this, label = std::move(label)] { calls.push_back(label); };
    }

    // Each initializer uses the member before it, so world, object and player must stay in this
    // order.
    testing::TestWorld world;
    GameObject& object = world.Create("Glimmet");
    AnimationPlayer& player = object.AddComponent<AnimationPlayer>();
    Calls calls;
};

TEST_F(AnimationPlayerTest, EventsSkippedByOneLongFrameAllFireInOrderOncePerPlay) {
    player.AddClip({"Swipe", 0.2f, false, {{"Whoosh", 0.5f}}});
    player.SetEventHandler(object, "Whoosh", Note("authored 0.5"));
    ClipState state = player.Play("Swipe");
    // Added out of time order on purpose: firing must follow the event time, and at the shared
    // time 0.5 the authored event comes before the added one.
    state.AddEvent(object, 1.0f, Note("end"));
    state.AddEvent(object, 0.75f, Note("0.75"));
    state.AddEvent(object, 0.25f, Note("0.25"));
    state.AddEvent(object, 0.5f, Note("added 0.5"));

    world.Frame();  // 0.25 s: the whole clip in one frame
    EXPECT_EQ(calls, (Calls{"0.25", "authored 0.5", "added 0.5", "0.75", "end"}));
    EXPECT_FALSE(state.isPlaying());
    EXPECT_FLOAT_EQ(state.normalizedTime(), 1.0f);

    world.Frames(3);
    EXPECT_EQ(calls.size(), 5u) << "events fire once per play";

    // A new play starts with the clip's authored events only.
    calls.clear();
    ClipState again = player.Play("Swipe");
    // The authored Whoosh still fires in this play, so the count covers added events alone.
    EXPECT_EQ(again.eventCount(), 0);
    again.AddEvent(object, 1.0f, Note("second end"));
    world.Frame();
    EXPECT_EQ(calls, (Calls{"authored 0.5", "second end"}));
}

TEST_F(AnimationPlayerTest, AnEventAtOneFiresOnTheFrameTheClipEnds) {
    // At speed 2 a quarter-second frame advances the one-second clip by 0.5, so the end falls on
    // the second frame.
    ClipState state = player.Play("Attack", 2.0f);
    state.AddEvent(object, 1.0f, Note("end"));
    world.Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(state.isPlaying());
    EXPECT_FLOAT_EQ(state.time(), 0.5f);
    world.Frame();
    EXPECT_EQ(calls, (Calls{"end"}));
    EXPECT_FALSE(player.IsPlaying("Attack"));
}

TEST_F(AnimationPlayerTest, LoopingClipsFireEveryLoopInTimeOrder) {
    player.AddClip({"Spin", 0.125f, true, {}});
    ClipState state = player.Play("Spin");
    state.AddEvent(object, 1.0f, Note("end"));
    state.AddEvent(object, 0.9f, Note("b"));
    state.AddEvent(object, 0.5f, Note("a"));
    world.Frame();  // two loops
    // The 0.25 s frame holds two loops of 0.125 s. The first loop's end event must come before the
    // second loop's "a", so events are ordered within each loop and not sorted over the whole
    // frame.
    EXPECT_EQ(calls, (Calls{"a", "b", "end", "a", "b", "end"}));
    EXPECT_TRUE(state.isPlaying());
    // Normalized time keeps counting over loops instead of wrapping to 0.
    EXPECT_FLOAT_EQ(state.normalizedTime(), 2.0f);
}

TEST_F(AnimationPlayerTest, AReplayFromTheEndCallbackReplacesTheOldEvents) {
    // The kill feed's pattern: every play gets one end callback that replaces the previous one.
    int ends = 0;
    // Declared before it is assigned because the lambda passes itself on to the next play.
    std::function<void()> onEnd;
    onEnd = [&] {
        ++ends;
        if (ends < 3)
            player.Play("Attack", 4.0f).AddEvent(object, 1.0f, onEnd);
    };
    // At speed 4 one 0.25 s frame covers the whole second, so each play ends on the frame after it
    // starts.
    ClipState first = player.Play("Attack", 4.0f);
    first.AddEvent(object, 1.0f, onEnd);
    first.AddEvent(object, 1.0f, Note("old"));  // after the replay in the same frame: must not fire
    world.Frame();
    // The replay made inside the callback must wait for the next frame. If it advanced in the same
    // one, ends would already be 3 here.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(player.IsPlaying("Attack"));
    // Two of these frames bring the second and third ends. The third callback starts nothing, so
    // the last frame finds no play.
    world.Frames(3);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(player.IsPlaying("Attack"));
}

// Frames of 0.05 s: a 0.2 s fade takes four.
class AnimationFadeTest : public AnimationPlayerTest {
protected:
    // Finer steps let the fade be observed midway, as each frame moves a weight by 0.05 / 0.2 =
    // 0.25.
    AnimationFadeTest() : AnimationPlayerTest(0.05f) {}
};

TEST_F(AnimationFadeTest, CrossFadeMovesWeightsAtAFixedSpeed) {
    ClipState run = player.Play("Run");
    run.AddEvent(object, 0.2f, Note("run event"));  // reached after 0.1 s, while fading out
    ClipState walk = player.CrossFade("Walk", 0.2f);
    EXPECT_FLOAT_EQ(walk.weight(), 0.0f);
    struct Expected {
        int frames;
        float walk;
        float run;
    };
    // The frame numbers are totals since the world began, not increments, which is why the inner
    // loop compares them with Time::frameCount().
    for (auto [frames, walkWeight, runWeight] :
         {Expected{1, 0.25f, 0.75f}, Expected{2, 0.5f, 0.5f}, Expected{4, 1.0f, 0.0f}}) {
        while (Time::frameCount() < frames)
            world.Frame();
        EXPECT_NEAR(walk.weight(), walkWeight, 1e-5f) << frames;
        EXPECT_NEAR(run.weight(), runWeight, 1e-5f) << frames;
    }
    EXPECT_FALSE(run.isPlaying());
    EXPECT_TRUE(walk.isPlaying());

    // Back: Run rises from 0 at the same speed while Walk falls from 1.
    player.CrossFade("Run", 0.2f);
    // The old run handle reports the new play's weight, so a handle follows its clip's state from
    // one play to the next.
    world.Frames(2);
    EXPECT_NEAR(run.weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(walk.weight(), 0.5f, 1e-5f);
    // Run passes 0.2 of its length again here, now at full weight. The event added to its first
    // play must stay silent, because the new play dropped it.
    world.Frames(10);
    EXPECT_TRUE(calls.empty()) << "events of a faded-out play never fire";
}

TEST_F(AnimationPlayerTest, MixerFollowsItsParameterAndKeepsItsSpeedAcrossPlays) {
    AnimationLayer& base = *player.GetLayer(0);
    ClipState mixer = base.CreateMixer("Move", "Walk", "Run");
    ASSERT_TRUE(mixer.isMixer());
    EXPECT_FALSE(mixer.isPlaying());

    mixer.SetParameter(0.5f);
    // The length is blended by the parameter: 1 s at 0, 0.5 s at 1, and 0.75 s halfway.
    EXPECT_FLOAT_EQ(mixer.length(), 0.75f);  // between 1 s and 0.5 s
    mixer.SetSpeed(0.75f);                   // a slow
    base.Play("Idle");
    base.CrossFade("Move", 0.25f);
    EXPECT_FLOAT_EQ(mixer.speed(), 0.75f) << "the speed outlives a new play";
    world.Frame();
    EXPECT_TRUE(player.IsPlaying("Move"));
    EXPECT_FLOAT_EQ(mixer.normalizedTime(), 0.25f);  // 0.25 s * 0.75 / 0.75 s
    EXPECT_FLOAT_EQ(mixer.childWeight(0), 0.5f);
    EXPECT_FLOAT_EQ(mixer.childWeight(1), 0.5f);

    struct Case {
        float set;
        float expected;
    };
    // The order of the cases matters. NaN is refused and the previous value kept, so its expected
    // 1 comes from the case before it, where 3 was clamped to 1.
    for (auto [set, expected] :
         {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{NAN, 1.0f}}) {
        mixer.SetParameter(set);
        EXPECT_FLOAT_EQ(mixer.parameter(), expected) << set;
        EXPECT_FLOAT_EQ(mixer.childWeight(1), expected) << set;
    }
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "not finite"));
}

TEST_F(AnimationPlayerTest, MixerNamesAndChildrenAreChecked) {
    AnimationLayer& base = *player.GetLayer(0);
    // Clips and mixers share one set of names, so a mixer can take neither a clip's name nor
    // another mixer's. Both children must be known as well, and a refused mixer comes back as a
    // handle that tests false.
    EXPECT_FALSE(base.CreateMixer("Walk", "Walk", "Run")) << "a clip's name";
    EXPECT_FALSE(base.CreateMixer("Move", "Walk", "Sprint"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"Sprint\" not found"));
    ASSERT_TRUE(base.CreateMixer("Move", "Walk", "Run"));
    EXPECT_FALSE(base.CreateMixer("Move", "Walk", "Run")) << "taken";
    player.Play("Walk").SetParameter(0.5f);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "not a mixer"));
}

TEST_F(AnimationPlayerTest, LayersHaveClampedWeightsKnownMasksAndPlayIndependently) {
    AnimationLayer& action = *player.GetLayer(1);
    struct Case {
        float set;
        float expected;
    };
    // NaN again comes last and keeps the 1 left by the clamped 1.5.
    for (auto [set, expected] :
         {Case{0.3f, 0.3f}, Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{NAN, 1.0f}}) {
        action.SetWeight(set);
        EXPECT_FLOAT_EQ(action.weight(), expected) << set;
    }
    action.SetMask("body");
    // An unknown mask is refused with a warning and the one set before stays.
    action.SetMask("tail");
    EXPECT_EQ(action.mask(), "body");
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "mask \"tail\" not found"));
    // Valid layer indices run from 0 to kMaxLayers - 1, and others give null.
    EXPECT_EQ(player.GetLayer(AnimationPlayer::kMaxLayers), nullptr);
    EXPECT_EQ(player.GetLayer(-1), nullptr);

    player.Play("Walk");
    action.Play("Attack");
    EXPECT_TRUE(player.IsPlaying("Walk"));
    EXPECT_TRUE(action.IsPlaying("Attack"));
    action.Stop();
    EXPECT_FALSE(action.IsPlaying());
    EXPECT_TRUE(player.IsPlaying("Walk"));
    // Walk now plays on two layers at once, so stopping it by name has to reach both before the
    // player reports that nothing plays.
    action.Play("Walk");
    player.Stop("Walk");  // on every layer
    EXPECT_FALSE(player.IsPlaying());
    player.Play("Walk");
    action.Play("Attack");
    player.Stop();  // everything
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationPlayerTest, StopEndsThePlayAndItsEvents) {
    ClipState state = player.Play("Walk");
    state.AddEvent(object, 0.5f, Note("walk"));
    world.Frame();
    state.Stop();
    EXPECT_FALSE(state.isPlaying());
    // Stopping takes effect at once, without a fade or another frame: weight and time go to 0 and
    // the added events are dropped.
    EXPECT_FLOAT_EQ(state.weight(), 0.0f);
    EXPECT_FLOAT_EQ(state.time(), 0.0f);
    EXPECT_EQ(state.eventCount(), 0);
    EXPECT_FALSE(player.GetLayer(0)->current());
    // Four frames are a full second, well past the event at 0.5 that was still ahead when the play
    // stopped.
    world.Frames(4);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationPlayerTest, UnknownNamesWarnAndChangeNothing) {
    ClipState walk = player.Play("Walk");
    ClipState missing = player.Play("Dance");
    EXPECT_FALSE(missing);
    // An empty handle accepts calls without effect and reads as zero, so callers can chain on a
    // failed Play.
    missing.AddEvent(object, 0.5f, Note("never"));
    missing.SetSpeed(2);
    EXPECT_FLOAT_EQ(missing.time(), 0.0f);
    EXPECT_FALSE(player.CrossFade("Dance", 0.2f));
    EXPECT_FALSE(player.IsPlaying("Dance"));
    player.Stop("Dance");
    EXPECT_TRUE(walk.isPlaying());
    EXPECT_FLOAT_EQ(walk.weight(), 1.0f);
    // Four calls name "Dance": Play, CrossFade, IsPlaying and Stop.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 4);
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Warning, "Animation \"Dance\" not found on \"Glimmet\""));

    player.AddClip({"", 1.0f, false, {}});
    player.AddClip({"Zero", 0.0f, false, {}});
    // A clip of zero length is refused, as a normalized time would have to divide by that length.
    EXPECT_FALSE(player.HasClip("Zero"));
}

TEST_F(AnimationPlayerTest, AuthoredEventsWithoutAHandlerWarnOnce) {
    // One frame is exactly one loop. The second event lies beyond the end and is clamped to 1.
    player.AddClip({"Step", 0.25f, true, {{"Footstep", 0.5f}, {"Footstep", 2.0f}}});
    int steps = 0;
    player.Play("Step");
    world.Frames(2);
    // Two loops with two events each reach the missing handler four times, yet one warning is
    // logged.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 1);
    // The handler is looked up when an event fires, so one set during a play works from the next
    // frame on.
    player.SetEventHandler(object, "Footstep", [&] { ++steps; });
    world.Frame();
    EXPECT_EQ(steps, 2) << "times clamp to 0..1: 0.5 and 1 fire once per loop";
}

TEST_F(AnimationPlayerTest, EventsAndHandlersOfADestroyedOwnerAreSkipped) {
    player.AddClip({"Cast", 1.0f, false, {{"Launch", 0.5f}}});
    GameObject& skill = world.Create("skill");
    player.SetEventHandler(skill, "Launch", Note("launch"));
    ClipState state = player.Play("Cast");
    state.AddEvent(skill, 0.75f, Note("skill's end"));
    state.AddEvent(object, 1.0f, Note("player's end"));
    world.Frame();
    // Destroyed at 0.25, before its handler at 0.5 and its event at 0.75 are due. Both are passed
    // over without a warning, unlike a handler that was never set, and the event owned by the
    // living object still fires at 1.
    DestroyImmediate(&skill);
    world.Frames(3);
    EXPECT_EQ(calls, (Calls{"player's end"}));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0);
}

TEST_F(AnimationPlayerTest, AdvancesWithScaledTimeOnlyWhileEnabled) {
    ClipState state = player.Play("Idle");
    Time::SetTimeScale(0.5f);
    world.Frame();
    // One frame gives 0.25 s * 0.5 = 0.125 s of clip time.
    EXPECT_FLOAT_EQ(state.time(), 0.125f);
    player.SetEnabled(false);
    world.Frame();
    EXPECT_FLOAT_EQ(state.time(), 0.125f);
    object.SetActive(false);
    // The player is enabled again but its object is inactive, so time still stands. Both must be
    // on to advance, and the play then resumes from 0.125 without a rewind.
    player.SetEnabled(true);
    world.Frame();
    EXPECT_FLOAT_EQ(state.time(), 0.125f);
    object.SetActive(true);
    world.Frame();
    EXPECT_FLOAT_EQ(state.time(), 0.25f);
}

TEST_F(AnimationPlayerTest, APlayerDestroyedByItsOwnEventStopsFiringAndEmptiesHandles) {
    ClipState state = player.Play("Attack", 4.0f);
    // Both events fall into the same frame, so the player is destroyed while it is working through
    // them and must not go on to the second. From then on object and player refer to destroyed
    // things, so the test touches the handle alone.
    state.AddEvent(object, 0.5f, [this] { DestroyImmediate(&object); });
    state.AddEvent(object, 0.75f, Note("after destroy"));
    world.Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(state);
    EXPECT_FALSE(state.isPlaying());
    state.Stop();
    world.Frame();
}

TEST_F(AnimationPlayerTest, PlayFromATimeAndJumpsSkipEvents) {
    ClipState state = player.Play("Attack", 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.5f);
    state.AddEvent(object, 0.25f, Note("before start"));
    // An event exactly at the start time still counts, while the one at 0.25 is already behind.
    state.AddEvent(object, 0.5f, Note("at start"));
    state.AddEvent(object, 0.9f, Note("skipped"));
    state.AddEvent(object, 1.0f, Note("end"));
    world.Frame();
    // The frame before ended at 0.75. The jump to 0.95 leaps over the event at 0.9 without firing
    // it, and the next frame reaches the end.
    state.SetTime(0.95f);
    world.Frame();
    EXPECT_EQ(calls, (Calls{"at start", "end"}));
    // A start beyond the end is clamped to it.
    EXPECT_FLOAT_EQ(player.Play("Attack", std::nullopt, 5.0f).normalizedTime(), 1.0f);
}

}  // namespace
}  // namespace engine
