/*
 * Hands actions through a mutex-guarded queue to one thread, which runs them without holding the
 * lock. The worker and the idle waiters share one condition variable, so a change wakes them all.
 */
#include "platform/WorkerThread.h"

#include "platform/RunCatching.h"

namespace platform {

// thread_ is the last member, so the mutex, queue and flags exist before Run uses them.
WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WorkerThread::Post(Action action) {
    {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    changed_.notify_all();
}

void WorkerThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return actions_.empty() && !busy_; });
}

bool WorkerThread::IsCurrentThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !actions_.empty(); });
        // Stopping ends the loop only once the queue is drained.
        if (actions_.empty())
            return;
        Action action = std::move(actions_.front());
        actions_.pop_front();
        // Set before unlocking, so WaitIdle does not take an emptied queue for idle while the last
        // action still runs.
        busy_ = true;
        lock.unlock();
        RunCatching("Background action", action);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
