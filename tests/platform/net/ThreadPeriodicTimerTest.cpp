/*
 * Runs the periodic timer with intervals of a few milliseconds and counts its ticks through
 * atomics, since they arrive on another thread. Each test waits for a number of ticks, then stops
 * or restarts the timer and checks which counters still move.
 */
#include "platform/net/ThreadPeriodicTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "tests/platform/TestSupport.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

TEST(ThreadPeriodicTimerTest, TicksOffTheCallingThreadUntilStopped) {
    ThreadPeriodicTimer timer;
    std::atomic<int> ticks{0};
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    timer.Start(5ms, [&] {
        if (std::this_thread::get_id() == caller)
            onCaller = true;
        ++ticks;
    });
    ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
    timer.Stop();
    int stoppedAt = ticks;
    // Six intervals of 5 ms, enough for a tick that outlived Stop to show.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ticks, stoppedAt);
    EXPECT_FALSE(onCaller);
}

TEST(ThreadPeriodicTimerTest, SurvivesAThrowingTickAndAStopFromInsideATick) {
    engine::LogCapture log;
    ThreadPeriodicTimer timer;
    std::atomic<int> ticks{0};
    timer.Start(2ms, [&] {
        // The first tick throws and the second stops the timer from its own thread, so a count of
        // exactly 2 proves both that the schedule went on and that it ended.
        if (++ticks == 1)
            throw std::runtime_error("tick broke");
        timer.Stop();
    });
    ASSERT_TRUE(WaitFor([&] { return ticks >= 2; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Timer tick failed: tick broke"));
}

TEST(ThreadPeriodicTimerTest, StartReplacesTheRunningSchedule) {
    ThreadPeriodicTimer timer;
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    timer.Start(2ms, [&] { ++first; });
    ASSERT_TRUE(WaitFor([&] { return first > 0; }));
    timer.Start(2ms, [&] { ++second; });
    // Read after Start has returned, so the old callback must be finished by then; a later tick of
    // it would break the last check.
    int firstAtSwitch = first;
    ASSERT_TRUE(WaitFor([&] { return second >= 3; }));
    EXPECT_EQ(first, firstAtSwitch);
}

}  // namespace
}  // namespace platform
