/*
 * Runs ticks on one thread that sleeps on a condition variable, so Stop can end a wait early. The
 * mutex guards the stop flag and the thread handle, and is released during ticks and joins.
 */
#include "platform/net/ThreadPeriodicTimer.h"

#include "engine/Log.h"
#include "platform/RunCatching.h"

namespace platform {

ThreadPeriodicTimer::~ThreadPeriodicTimer() {
    Stop();
}

void ThreadPeriodicTimer::Start(std::chrono::milliseconds interval, std::function<void()> tick) {
    Stop();
    std::lock_guard lock(mutex_);
    // Still joinable when Stop ran on the timer's own thread, and assigning over a joinable
    // std::thread terminates the program. stopping_ stays true, so the old schedule ends with this
    // tick.
    if (thread_.joinable()) {
        engine::Log::Error("A periodic timer cannot be restarted from its own tick");
        return;
    }
    stopping_ = false;
    thread_ = std::thread([this, interval, tick = std::move(tick)] { Run(interval, tick); });
}

void ThreadPeriodicTimer::Stop() {
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // A thread cannot join itself, so the handle stays for a later Stop to join.
        if (thread_.get_id() == std::this_thread::get_id())
            return;
        // Moved out so that the join happens without mutex_, which Run needs to wake up and leave.
        finished = std::move(thread_);
    }
    wake_.notify_all();
    if (finished.joinable())
        finished.join();
}

void ThreadPeriodicTimer::Run(std::chrono::milliseconds interval,
                              const std::function<void()>& tick) {
    std::unique_lock lock(mutex_);
    // False means the interval passed without a stop. The wait begins after the tick, so a 100 ms
    // interval with a 30 ms tick starts ticks about 130 ms apart.
    while (!wake_.wait_for(lock, interval, [this] { return stopping_; })) {
        lock.unlock();
        RunCatching("Timer tick", tick);
        lock.lock();
    }
}

}  // namespace platform
