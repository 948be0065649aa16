/*
 * Stores the schedule without timing anything; Fire runs the stored tick on the worker thread and
 * returns once that thread is idle.
 */
#include "platform/net/FakePeriodicTimer.h"

namespace platform {

void FakePeriodicTimer::Start(std::chrono::milliseconds interval, std::function<void()> tick) {
    std::lock_guard lock(mutex_);
    running_ = true;
    interval_ = interval;
    tick_ = std::move(tick);
}

void FakePeriodicTimer::Stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

void FakePeriodicTimer::Fire() {
    thread_.Post([this] {
        std::function<void()> tick;
        {
            std::lock_guard lock(mutex_);
            if (!running_)
                return;
            // Running a copy outside the lock lets the tick call Stop or Start without deadlocking
            // or replacing the function being executed.
            tick = tick_;
        }
        tick();
    });
    thread_.WaitIdle();
}

bool FakePeriodicTimer::IsRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::chrono::milliseconds FakePeriodicTimer::Interval() const {
    std::lock_guard lock(mutex_);
    return interval_;
}

}  // namespace platform
