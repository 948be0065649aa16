#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace Glimmets::PvP::UI {

// A mode's round clock on the engine's running time, never the device's wall clock: when the
// round ends and how much of it is left. Main thread only.
class RoundClock {
public:
    // The round ends seconds from now (SetCountdownTime).
    void SetCountdownTime(float seconds);
    // Whole seconds to the end, truncated towards zero; negative once the end has passed.
    int RemainingSeconds() const;
    // Seconds since the round began.
    float Elapsed() const;
    float RoundTime() const { return roundTime_; }

    // The round countdown label's base form: the seconds left, "0" once none are.
    std::string BaseText() const;

    // Calls tick every 0.5 s of game time (the first 0.5 s from now) until killed; dies with owner.
    static engine::Tween StartTimer(engine::Object& owner, std::function<void()> tick);

private:
    double endsAt_ = 0;
    float roundTime_ = 0;
};

}  // namespace Glimmets::PvP::UI
