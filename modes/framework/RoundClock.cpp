/*
 * Stores the round's end as a moment on the engine's realtime clock and works out the time left or
 * elapsed from it at each call, so a late or missed tick costs no accuracy.
 */
#include "modes/framework/RoundClock.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::UI {

void RoundClock::SetCountdownTime(float seconds) {
    roundTime_ = seconds;
    endsAt_ = engine::Time::realtimeSinceStartup() + seconds;
}

int RoundClock::RemainingSeconds() const {
    // 9.8 s left gives 9; 0.9 s left gives 0, and so does half a second past the end.
    return static_cast<int>(std::trunc(endsAt_ - engine::Time::realtimeSinceStartup()));
}

float RoundClock::Elapsed() const {
    // In a 120 s round with 90 s left this is 120 - 90 = 30.
    return static_cast<float>(roundTime_ - (endsAt_ - engine::Time::realtimeSinceStartup()));
}

std::string RoundClock::BaseText() const {
    int remaining = RemainingSeconds();
    return remaining <= 0 ? "0" : std::to_string(remaining);
}

engine::Tween RoundClock::StartTimer(engine::Object& owner, std::function<void()> tick) {
    // A loop count of -1 repeats without end, so the caller keeps the tween to stop it.
    return engine::Tweens::DelayedCall(owner, 0.5f, std::move(tick)).SetLoops(-1);
}

}  // namespace Glimmets::PvP::UI
