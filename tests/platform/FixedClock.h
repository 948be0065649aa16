#pragma once

#include "engine/Clock.h"

namespace platform::testing {

// Installs itself as the engine clock while it lives; time moves only when told.
class FixedClock : public engine::Clock {
public:
    FixedClock() { engine::SetCurrentClock(this); }
    ~FixedClock() override { engine::SetCurrentClock(nullptr); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    TimePoint UtcNow() const override { return now_; }
    TimePoint LocalNow() const override { return now_; }
    std::int64_t SteadyMilliseconds() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now_.time_since_epoch())
            .count();
    }
    void Advance(std::chrono::seconds by) { now_ += by; }

private:
    TimePoint now_ = TimePoint(std::chrono::seconds(1'700'000'000));
};

}  // namespace platform::testing
