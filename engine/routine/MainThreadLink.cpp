/*
 * Holds one mutex across both the null check and the enqueue, so Close cannot cut in between them.
 */
#include "engine/routine/MainThreadLink.h"

namespace engine::detail {

bool MainThreadLink::Post(MainThreadQueue::Action action) {
    std::lock_guard lock(mutex_);
    if (!queue_)
        return false;
    queue_->Enqueue(std::move(action));
    return true;
}

void MainThreadLink::Close() {
    std::lock_guard lock(mutex_);
    queue_ = nullptr;
}

}  // namespace engine::detail
