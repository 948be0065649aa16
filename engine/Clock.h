#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Wall and steady clocks; tests replace them with a fixed clock.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Local wall time, as a time point shifted by the local UTC offset.
    virtual TimePoint LocalNow() const = 0;
    virtual std::int64_t SteadyMilliseconds() const = 0;

    // Unix time in milliseconds.
    std::int64_t UnixMilliseconds() const;
};

class SystemClock : public Clock {
public:
    TimePoint UtcNow() const override;
    TimePoint LocalNow() const override;
    std::int64_t SteadyMilliseconds() const override;
};

// The process-wide clock. Defaults to the system clock; tests install a fake.
Clock& CurrentClock();
void SetCurrentClock(Clock* clock);

}  // namespace engine
