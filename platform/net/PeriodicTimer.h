#pragma once

#include <chrono>
#include <functional>

namespace platform {

// Calls a tick at a fixed interval on a thread of its own.
class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
    // Starts ticking every `interval`, replacing a running schedule. Not from inside a tick.
    virtual void Start(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
    // No tick starts after Stop returns (from inside a tick: after that tick).
    virtual void Stop() = 0;
};

}  // namespace platform
