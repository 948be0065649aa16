/*
 * Checks that tasks start when called, hand their result or exception to whoever awaits them, and
 * are cleaned up with the engine. A held task keeps its exception for the reader, while a
 * discarded one runs on and logs it. Completion may come from another thread, but the awaiting
 * code resumes during a frame on the main thread. The last test destroys the engine with tasks
 * still waiting and uses the Sentinel count to show that their frames are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Time.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskCompletionSource.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/routine/Sentinel.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

using testing::Sentinel;

// The delay is in game time. At half speed 500 ms takes a real second, or 60 frames, so starting
// from frame 1 it ends at frame 61.
Task<int> Answer(Calls* calls) {
    calls->push_back("answer started");
    co_await NextFrame();
    co_await Delay(500);
    calls->push_back("answer at frame " + std::to_string(Time::frameCount()));
    co_return 42;
}

Task<int> Fails() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

Task<std::string> Consume(Task<int> answer, Calls* calls) {
    int first = co_await answer;  // a named task: the result is copied
    int again = co_await answer;  // already completed: no suspension
    try {
        co_await Fails();
    } catch (const std::exception& e) {
        calls->push_back(std::string("caught ") + e.what());
    }
    co_return std::to_string(first + again);
}

TEST(TaskTest, ResultAndExceptionReachTheAwaiter) {
    testing::TestWorld world;
    Time::SetTimeScale(0.5f);
    Calls calls;
    // Answer has run to its first wait before Consume is even entered, since arguments are
    // evaluated first.
    Task<std::string> consumer = Consume(Answer(&calls), &calls);
    EXPECT_EQ(calls, (Calls{"answer started"}));  // eager
    EXPECT_FALSE(consumer.IsCompleted());
    EXPECT_THROW(consumer.Result(), std::logic_error);

    // Answer ends in frame 61. Fails starts in that frame and throws in the next, so 62 frames are
    // needed.
    world.Frames(62);
    ASSERT_TRUE(consumer.IsCompletedSuccessfully());
    EXPECT_EQ(consumer.Result(), "84");
    // 500 ms of scaled time at half speed from frame 1: a second of frames.
    EXPECT_EQ(calls, (Calls{"answer started", "answer at frame 61", "caught task failed"}));

    // The task is held, so its exception waits for Result and the error log stays empty.
    Task<int> failed = Fails();
    world.Frame();
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.IsCompletedSuccessfully());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

// The wait tests for exactly frame 2, which works because the condition is polled every frame.
Task<void> Detached(Calls* calls, bool fail) {
    co_await WaitUntil([] { return Time::frameCount() == 2; });
    calls->push_back("detached ran");
    if (fail)
        throw std::runtime_error("detached failed");
}

// The co_return below makes this a coroutine, so the exception goes into the task. In a plain
// function it would be thrown at the caller.
Task<void> FailsAtOnce(bool fail) {
    if (fail)
        throw std::runtime_error("failed at once");
    co_return;
}

TEST(TaskTest, DetachedTaskRunsToItsEndAndLogsItsException) {
    testing::TestWorld world;
    Calls calls;
    Detached(&calls, false);
    Detached(&calls, true);
    // It has failed before its task is discarded, so the error is in the log with no frame run.
    FailsAtOnce(true);
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Error, "Unhandled exception in task: failed at once"));

    world.Frames(3);
    EXPECT_EQ(calls, (Calls{"detached ran", "detached ran"}));
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Error, "Unhandled exception in task: detached failed"));
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);
}

// Turns a failure into text, so that both cases can be compared as a string ending in "!".
Task<std::string> AwaitReply(Task<std::string> reply, std::thread::id* resumedOn) {
    std::string text;
    try {
        text = co_await std::move(reply);
    } catch (const std::exception& e) {
        text = e.what();
    }
    *resumedOn = std::this_thread::get_id();
    co_return text + "!";
}

TEST(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThreadInALaterFrame) {
    struct Case {
        const char* name;
        void (*complete)(TaskCompletionSource<std::string>&);
        const char* result;
    };
    const Case cases[] = {
        {"result", [](TaskCompletionSource<std::string>& s) { s.SetResult("pong"); }, "pong!"},
        {"exception",
         [](TaskCompletionSource<std::string>& s) {
             s.SetException(std::make_exception_ptr(std::runtime_error("refused")));
         },
         "refused!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld world;
        TaskCompletionSource<std::string> source;
        std::thread::id resumedOn;
        Task<std::string> task = AwaitReply(source.task(), &resumedOn);
        // Lets a frame pass with the reply still open, so the completion finds a task that is
        // waiting.
        world.Frame();

        // After join the completion has surely happened. The task is still not completed, so
        // setting the result did not resume it on that thread.
        std::thread([&] { c.complete(source); }).join();
        EXPECT_FALSE(task.IsCompleted());
        // A source takes one completion. The second returns false, and the result checked below is
        // still the first.
        EXPECT_FALSE(source.SetResult("again"));
        world.Frame();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.result);
        EXPECT_EQ(resumedOn, std::this_thread::get_id());
    }
}

Task<int> Pending(Task<int> wait, int* live) {
    Sentinel guard(live);
    co_return co_await std::move(wait);
}

Task<void> Forever(int* live) {
    Sentinel guard(live);
    co_await WaitUntil([] { return false; });
}

Task<void> AwaitsForever(int* live) {
    Sentinel guard(live);
    co_await Forever(live);
}

TEST(TaskTest, EngineDestroyedWithTasksPendingReleasesThemAndNeverResumes) {
    int live = 0;
    // Declared outside the block, so the sources and the held task outlive the engine.
    TaskCompletionSource<int> never;
    TaskCompletionSource<int> posted;
    Task<int> held;
    {
        auto world = std::make_unique<testing::TestWorld>();
        Pending(never.task(), &live);
        held = Pending(posted.task(), &live);
        AwaitsForever(&live);
        world->Frame();
        posted.SetResult(1);  // its resumption waits in the queue, never drained
        // Two Pending, AwaitsForever and the Forever it awaits.
        EXPECT_EQ(live, 4);
    }
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(held.IsCompleted());
    // With the engine gone there is nothing left to resume, yet the source still accepts its
    // result from another thread.
    std::thread([&] { EXPECT_TRUE(never.SetResult(2)); }).join();
}

}  // namespace
}  // namespace engine
