#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions posted from any thread, run in order on the main thread once per frame.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // Runs every action posted before the call; actions posted while draining wait for the next
    // one.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<Action> pending_;
    std::vector<Action> running_;
};

}  // namespace engine
