#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net/PeriodicTimer.h"

namespace platform {

// PeriodicTimer on a thread of its own; each tick waits a whole interval after the previous one.
class ThreadPeriodicTimer final : public PeriodicTimer {
public:
    ThreadPeriodicTimer() = default;
    ~ThreadPeriodicTimer() override;
    ThreadPeriodicTimer(const ThreadPeriodicTimer&) = delete;
    ThreadPeriodicTimer& operator=(const ThreadPeriodicTimer&) = delete;

    void Start(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void Stop() override;

private:
    void Run(std::chrono::milliseconds interval, const std::function<void()>& tick);

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
