#pragma once

#include <mutex>

#include "engine/MainThreadQueue.h"

namespace engine::detail {

// The engine's main-thread queue as other threads reach it: posts are dropped once the engine
// has closed the link on its way down.
class MainThreadLink {
public:
    explicit MainThreadLink(MainThreadQueue& queue) : queue_(&queue) {}

    // False when the link is closed and the action was dropped.
    bool Post(MainThreadQueue::Action action);
    void Close();

private:
    std::mutex mutex_;
    MainThreadQueue* queue_;
};

}  // namespace engine::detail
