#pragma once

#include <chrono>
#include <optional>

#include "devserver/Faults.h"

namespace devserver {

// The backend's outage for battle results that the faults ask for. Not thread-safe: its owner
// guards it.
class ResultOutage {
public:
    using Clock = std::chrono::steady_clock;

    explicit ResultOutage(const Faults& faults) : faults_(faults) {}

    // Counts one post; true when the backend is down for it.
    bool Refuses(Clock::time_point now);

private:
    const Faults& faults_;
    int posts_ = 0;
    std::optional<Clock::time_point> firstPost_;
};

}  // namespace devserver
