/*
 * Checks when routines run, what they wait for and what ends them. A routine runs inside
 * StartRoutine up to its first wait, and later goes on once per frame between the Update and
 * LateUpdate hooks. Two shared records carry the evidence: the list of calls shows the order of
 * events, and the live count, kept by Sentinel locals, shows whether a routine's frame has really
 * been destroyed. Most tests start routines on a Host, step the world a known number of frames and
 * compare both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Time.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/routine/Sentinel.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

using testing::Sentinel;

// Logs its hooks under names with a dot, such as "a.Update", which is how RoutineCalls tells them
// from the entries made by routines.
class Host : public Behaviour {
public:
    Host(Calls* calls, std::string id) : calls_(calls), id_(std::move(id)) {}
    void Update() override { calls_->push_back(id_ + ".Update"); }
    void LateUpdate() override { calls_->push_back(id_ + ".LateUpdate"); }

private:
    Calls* calls_;
    std::string id_;
};

// Records its name, then again every frame.
Routine Ticker(Calls* calls, std::string name, int* live) {
    // Lives in the coroutine frame. The loop has no end, so the count drops only when the frame is
    // destroyed from outside.
    Sentinel guard(live);
    for (;;) {
        calls->push_back(name);
        co_await NextFrame();
    }
}

class RoutineTest : public ::testing::Test {
protected:
    Host& AddHost(const std::string& id, GameObject* parent = nullptr) {
        return world.Create(id, parent).AddComponent<Host>(&calls, id);
    }

    // The calls made by routines, without the Update and LateUpdate hooks.
    Calls RoutineCalls() const {
        // Anything with a dot is taken for a hook, so a routine must not record a name that has
        // one.
        Calls routines;
        for (const std::string& call : calls)
            if (call.find('.') == std::string::npos)
                routines.push_back(call);
        return routines;
    }

    Calls calls;
    // Sentinels still held in routine frames write here when the world takes those frames down.
    int live = 0;
    testing::TestWorld world;  // last, so that it goes first
};

TEST_F(RoutineTest, RunsAtOnceThenAfterUpdateInStartOrder) {
    Host& a = AddHost("a");
    Host& b = AddHost("b");
    // Started on b first, although a was created first: the routines follow the order of starting,
    // while the hooks below follow the order of creation.
    EXPECT_TRUE(b.StartRoutine(Ticker(&calls, "first", &live)));
    EXPECT_TRUE(a.StartRoutine(Ticker(&calls, "second", &live)));
    // No frame has run yet; both entries were made inside StartRoutine.
    EXPECT_EQ(calls, (Calls{"first", "second"}));

    calls.clear();
    world.Frame();
    EXPECT_EQ(calls,
              (Calls{"a.Update", "b.Update", "first", "second", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(RoutineTest, StopsWithItsBehaviour) {
    struct Case {
        const char* name;
        std::function<void(Host&)> act;
        bool deferred;  // the stop happens at the end of the next frame
    };
    // Each case stops the routine by another way. All but the last must destroy its frame before
    // the act returns.
    const Case cases[] = {
        {"disable", [](Host& h) { h.SetEnabled(false); }, false},
        {"deactivate", [](Host& h) { h.gameObject().SetActive(false); }, false},
        {"deactivate parent", [](Host& h) { h.gameObject().parent()->SetActive(false); }, false},
        {"destroy component", [](Host& h) { DestroyImmediate(&h); }, false},
        {"destroy parent", [](Host& h) { DestroyImmediate(h.gameObject().parent()); }, false},
        {"deferred destroy", [](Host& h) { Destroy(&h.gameObject()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> parent(world.Create("parent"));
        Host& host = AddHost("h", parent.Get());
        host.StartRoutine(Ticker(&calls, "tick", &live));
        world.Frame();
        ASSERT_EQ(live, 1);

        // For the immediate cases the count is checked with no frame in between, so a stop put off
        // until the next frame would fail here.
        c.act(host);
        if (c.deferred)
            world.Frame();
        EXPECT_EQ(live, 0);
        // Drops the ticks from before the stop, and the one a deferred destroy may still allow in
        // its last frame.
        calls.clear();
        world.Frames(2);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "tick"), 0);
        // Clears away what the case left, so that the next one starts with no old host in the
        // world.
        DestroyImmediate(parent.Get());
    }
}

// The result stays empty while the wait is pending, which is how a wait that never ends can be
// told from one that ended late.
Routine RecordFrameAfter(FrameWait wait, std::optional<int>* frame) {
    co_await wait;
    *frame = Time::frameCount();
}

TEST_F(RoutineTest, TimeWaitsFollowTheirClock) {
    struct Case {
        float timeScale;
        bool realtime;
        std::optional<int> frame;  // 60 frames a second; none: still waiting after 300
    };
    // One second of game time takes 1 / timeScale real seconds: at 0.5 that is 120 frames, at 2 it
    // is 30, and at 0 it never passes. The realtime waits take 60 frames whatever the scale.
    const Case cases[] = {
        {1.0f, false, 60}, {0.5f, false, 120}, {2.0f, false, 30}, {0.0f, false, std::nullopt},
        {1.0f, true, 60},  {0.5f, true, 60},   {0.0f, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << " realtime " << c.realtime);
        // A new world starts the frame count again, so the recorded frame equals the length of the
        // wait.
        testing::TestWorld fresh;
        Host& host = fresh.Create().AddComponent<Host>(&calls, "h");
        Time::SetTimeScale(c.timeScale);
        std::optional<int> frame;
        host.StartRoutine(RecordFrameAfter(c.realtime ? WaitRealtime(1) : WaitSeconds(1), &frame));
        fresh.Frames(300);
        EXPECT_EQ(frame, c.frame);
    }
}

TEST_F(RoutineTest, ConditionWaitsPollOncePerFrame) {
    int polls = 0;
    bool flag = false;
    // Both waits share this condition, so turning the flag on ends WaitUntil and at the same time
    // gives WaitWhile something to wait for.
    auto poll = [&] {
        ++polls;
        return flag;
    };
    // The condition and the list are parameters, which are copied into the coroutine frame.
    // Captures would stay in the lambda object and be reached through it after each suspension.
    auto waits = [](std::function<bool()> poll, Calls* calls) -> Routine {
        co_await WaitUntil(poll);
        calls->push_back("until");
        co_await WaitWhile(poll);
        calls->push_back("while");
        co_await WaitUntil([] { return true; });
        calls->push_back("at once");
    };
    AddHost("h").StartRoutine(waits(poll, &calls));
    // The first poll happens at once, inside StartRoutine; three frames then add one each.
    EXPECT_EQ(polls, 1);
    world.Frames(3);
    EXPECT_EQ(polls, 4);

    flag = true;
    world.Frame();
    EXPECT_EQ(polls, 6);  // the last poll of WaitUntil, then WaitWhile's first
    EXPECT_EQ(RoutineCalls(), (Calls{"until"}));

    calls.clear();
    flag = false;
    // The seventh poll is false and ends WaitWhile. The last wait is already true, so it goes on
    // in the same frame; it has its own condition and adds no poll.
    world.Frame();
    EXPECT_EQ(polls, 7);
    EXPECT_EQ(RoutineCalls(), (Calls{"while", "at once"}));
}

TEST_F(RoutineTest, WaitForResumesInTheFrameTheOperationIsDone) {
    world.engine().scenes().Register("Other", 1, nullptr);
    auto operation = world.engine().scenes().LoadSceneAsync("Other");
    std::optional<int> resumed;
    AddHost("h").StartRoutine(RecordFrameAfter(WaitFor(operation), &resumed));
    std::optional<int> done;
    // The limit of 300 frames makes a load that never finishes fail the test instead of hanging
    // it.
    for (int i = 0; i < 300 && !done; ++i) {
        world.Frame();
        if (operation->isDone())
            done = Time::frameCount();
    }
    ASSERT_TRUE(done);
    // The load must take more than one frame, or the comparison below would not show that the
    // routine had waited.
    EXPECT_GT(*done, 1);
    EXPECT_EQ(resumed, done);
}

// Takes a pointer to the handle, because StartRoutine returns the handle only after the body has
// run to its first wait. The NextFrame gives the caller time to store it. After the stop the body
// still runs on to its next co_await and ends there, even though that condition is already true.
Routine StopsItself(Behaviour* host, const RoutineHandle* self, Calls* calls, int* live) {
    Sentinel guard(live);
    co_await NextFrame();
    host->StopRoutine(*self);
    calls->push_back("stopped itself");
    co_await WaitUntil([] { return true; });
    calls->push_back("never");
}

// The other routine starts later, so its handle is also read through a pointer after a frame.
// Having started first, this one resumes first and stops the other before its turn.
Routine StopsAnother(Behaviour* host, const RoutineHandle* other, Calls* calls, int* live) {
    Sentinel guard(live);
    co_await NextFrame();
    host->StopRoutine(*other);
    calls->push_back("stopped another");
}

// The stop covers the caller too: it gets as far as the next co_await, and no further.
Routine StopsAll(Behaviour* host, Calls* calls, int* live) {
    Sentinel guard(live);
    co_await NextFrame();
    host->StopAllRoutines();
    calls->push_back("stopped all");
    co_await NextFrame();
    calls->push_back("never");
}

// After the destroy, host must not be touched. The body uses only its own parameters from there
// on, and its frame has to last until the next co_await.
Routine DestroysItsObject(Behaviour* host, Calls* calls, int* live) {
    Sentinel guard(live);
    co_await NextFrame();
    DestroyImmediate(&host->gameObject());
    calls->push_back("destroyed its object");
    co_await NextFrame();
    calls->push_back("never");
}

TEST_F(RoutineTest, StopsWhileRunning) {
    Host& self = AddHost("self");
    RoutineHandle selfHandle = self.StartRoutine(StopsItself(&self, &selfHandle, &calls, &live));

    Host& pair = AddHost("pair");
    RoutineHandle victim;
    pair.StartRoutine(StopsAnother(&pair, &victim, &calls, &live));
    victim = pair.StartRoutine(Ticker(&calls, "victim", &live));

    Host& all = AddHost("all");
    all.StartRoutine(StopsAll(&all, &calls, &live));
    all.StartRoutine(Ticker(&calls, "sibling", &live));

    Host& doomed = AddHost("doomed");
    doomed.StartRoutine(DestroysItsObject(&doomed, &calls, &live));
    // One routine on self, two on pair, two on all and one on doomed.
    ASSERT_EQ(live, 6);

    calls.clear();
    world.Frame();
    EXPECT_EQ(live, 0);
    // Neither "victim" nor "sibling" appears: both were stopped in this frame before their turn
    // came.
    EXPECT_EQ(RoutineCalls(),
              (Calls{"stopped itself", "stopped another", "stopped all", "destroyed its object"}));
    calls.clear();
    world.Frames(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "never"), 0);
}

TEST_F(RoutineTest, InactiveOrDisabledBehaviourDoesNotStartIt) {
    Host& inactive = AddHost("inactive");
    inactive.gameObject().SetActive(false);
    // Calling Ticker only creates the routine. As the start is refused, its body never runs, so
    // there is no tick and no Sentinel.
    EXPECT_FALSE(inactive.StartRoutine(Ticker(&calls, "tick", &live)));
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Warning,
        "Coroutine couldn't be started because the the game object is inactive!"));

    Host& disabled = AddHost("disabled");
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.StartRoutine(Ticker(&calls, "tick", &live)));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "behaviour is disabled"));

    world.Frame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tick"), 0);
    EXPECT_EQ(live, 0);
}

// When told to fail, it throws after its wait, so the exception comes up during a later frame and
// not inside StartRoutine.
Routine Inner(Calls* calls, int* live, bool fail) {
    Sentinel guard(live);
    calls->push_back("inner");
    co_await NextFrame();
    if (fail)
        throw std::runtime_error("inner failed");
    calls->push_back("inner done");
}

// An exception from the awaited routine comes out of the co_await, where an ordinary try block
// catches it; the routine then carries on.
Routine Outer(Calls* calls, int* live, bool fail) {
    Sentinel guard(live);
    try {
        co_await Inner(calls, live, fail);
        calls->push_back("outer after inner");
    } catch (const std::exception& e) {
        calls->push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame();
    calls->push_back("outer done");
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionFirst) {
    struct Case {
        bool fail;
        const char* afterInner;
    };
    for (const Case& c : {Case{false, "outer after inner"}, Case{true, "caught inner failed"}}) {
        SCOPED_TRACE(c.afterInner);
        Host& host = AddHost("h");
        calls.clear();
        host.StartRoutine(Outer(&calls, &live, c.fail));
        // Inner starts at once within Outer, so both guards are alive before any frame.
        EXPECT_EQ(live, 2);
        world.Frame();
        // Inner ended and Outer went on in this same frame, as far as its own NextFrame.
        EXPECT_EQ(live, 1);
        world.Frame();
        EXPECT_EQ(live, 0);
        Calls expected{"inner"};
        if (!c.fail)
            expected.push_back("inner done");
        expected.push_back(c.afterInner);
        expected.push_back("outer done");
        EXPECT_EQ(RoutineCalls(), expected);
        DestroyImmediate(&host.gameObject());
    }

    Host& stopped = AddHost("stopped");
    stopped.StartRoutine(Outer(&calls, &live, false));
    // Stopping the outer routine takes the one it awaits with it: the count goes from 2 to 0.
    stopped.StopAllRoutines();
    EXPECT_EQ(live, 0);
}

Routine Throws(std::function<bool()> condition) {
    co_await WaitUntil(std::move(condition));
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, UnhandledExceptionIsLoggedAndEndsOnlyThatRoutine) {
    Host& host = AddHost("h");
    int frames = 0;
    // Two ways to fail in the first frame, each on its second poll: this one throws from the body
    // once its condition holds, the next from inside the condition itself.
    host.StartRoutine(Throws([&] { return ++frames == 2; }));
    host.StartRoutine(Throws([polls = 0]() mutable -> bool {
        if (++polls == 2)
            throw std::runtime_error("condition failed");
        return false;
    }));
    host.StartRoutine(Ticker(&calls, "tick", &live));
    world.Frames(3);
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Error, "Unhandled exception in routine: condition failed"));
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Error, "Unhandled exception in routine: routine failed"));
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
    // One tick at the start and one for each of three frames: the failures beside it did not
    // disturb this routine.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tick"), 4);
}

}  // namespace
}  // namespace engine
