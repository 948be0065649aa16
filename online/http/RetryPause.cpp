/*
 * Spaces out the retries of failed calls, with a timer tied to the owner.
 */
#include "online/http/RetryPause.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/tween/Tweens.h"

namespace Glimmets {

// Attempts 0 to 3 give 0.5, 1, 2 and 4 s; attempt 4 reaches 8 and is cut to 5. The loop stops
// there, so a large attempt costs no further rounds.
float RetryPause(int attempt) {
    constexpr float kFirst = 0.5f;
    constexpr float kLongest = 5.0f;
    float pause = kFirst;
    for (int i = 0; i < attempt && pause < kLongest; ++i)
        pause *= 2;
    return std::min(pause, kLongest);
}

void ScheduleRetry(int attempt, engine::Object& owner, std::function<void()> retry) {
    engine::Tweens::DelayedCall(owner, RetryPause(attempt), std::move(retry), true)
        .SetKillAllExempt();
}

}  // namespace Glimmets
