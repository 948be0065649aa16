/*
 * Collects actions under a mutex and runs them later in the order posted. Drain swaps the lists
 * and then works unlocked, so an action may itself call Enqueue without deadlocking.
 */
#include "engine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace engine {

void MainThreadQueue::Enqueue(Action action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
    }
    for (auto& action : running_) {
        try {
            action();
        } catch (const std::exception& e) {
            // A throwing action is logged and the rest still run.
            Log::Error(std::string("Main-thread action failed: ") + e.what());
        }
    }
    running_.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
