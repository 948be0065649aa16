#pragma once

#include <atomic>
#include <chrono>

#include "engine/Clock.h"

namespace engine::testing {

// A clock that stands still until moved; installed as the current clock while it lives, and the
// clock it replaced comes back when it goes.
class FakeClock : public Clock {
public:
    FakeClock();
    ~FakeClock() override;

    TimePoint UtcNow() const override {
        return TimePoint(std::chrono::milliseconds(utcMs_.load()));
    }
    TimePoint LocalNow() const override {
        return TimePoint(std::chrono::milliseconds(utcMs_.load() + localOffsetMs_.load()));
    }
    std::int64_t SteadyMilliseconds() const override { return steadyMs_.load(); }

    void SetUtc(TimePoint t);
    void SetLocalOffset(std::chrono::minutes offset) { localOffsetMs_ = offset.count() * 60000; }
    // Moves the wall and steady clocks together.
    void Advance(std::chrono::milliseconds delta);

private:
    std::atomic<std::int64_t> utcMs_;
    std::atomic<std::int64_t> localOffsetMs_{0};
    std::atomic<std::int64_t> steadyMs_{1000000};
    Clock& replaced_;
};

}  // namespace engine::testing
