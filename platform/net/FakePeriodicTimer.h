#pragma once

#include <mutex>

#include "platform/WorkerThread.h"
#include "platform/net/PeriodicTimer.h"

namespace platform {

// Test double for PeriodicTimer: records the schedule and ticks only when the test fires it, on
// a thread of its own as the real timer does.
class FakePeriodicTimer final : public PeriodicTimer {
public:
    void Start(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void Stop() override;

    // Runs one tick, if running, and waits for it to finish.
    void Fire();
    bool IsRunning() const;
    std::chrono::milliseconds Interval() const;

private:
    mutable std::mutex mutex_;
    bool running_ = false;
    std::chrono::milliseconds interval_{0};
    std::function<void()> tick_;
    WorkerThread thread_;
};

}  // namespace platform
