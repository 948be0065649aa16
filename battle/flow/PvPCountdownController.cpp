/*
 * Counts a round down on a label, then activates the last-seconds object, whose done event ends
 * the round.
 */
#include "battle/flow/PvPCountdownController.h"

#include <cmath>

#include "engine/Time.h"

namespace Glimmets::PvP {

DuelLastSecondCountDown* PvPCountdownController::LastSeconds() const {
    return _battleCountdown ? _battleCountdown->GetComponent<DuelLastSecondCountDown>() : nullptr;
}

void PvPCountdownController::StartCountdown(int seconds) {
    _countdownInSeconds = static_cast<float>(seconds);
    _roundEndsAt = engine::Time::time() + _countdownInSeconds;
    _isCountdownActive = true;
    if (auto* lastSeconds = LastSeconds()) {
        // Removing the old listener first keeps a restarted countdown from finishing twice.
        lastSeconds->OnLastSecondCountDownDone.Remove(finishToken_);
        finishToken_ =
            lastSeconds->OnLastSecondCountDownDone.Add([this] { CountdownFinish(); }, this);
    }
}

void PvPCountdownController::Update() {
    if (!_isCountdownActive)
        return;
    // Whole seconds, rounded down: with a hand-over at 10, the switch comes as soon as less than
    // 11 s are left.
    const float remaining = std::trunc(_roundEndsAt - engine::Time::time());
    auto* lastSeconds = LastSeconds();
    const int handOver = lastSeconds ? lastSeconds->CountDownBeginNumber : 0;
    if (remaining <= static_cast<float>(handOver)) {
        _isCountdownActive = false;
        if (TimerText)
            TimerText->gameObject().SetActive(false);
        if (_battleCountdown)
            _battleCountdown->SetActive(true);
    }
    if (TimerText)
        TimerText->SetText(remaining);
}

void PvPCountdownController::CountdownFinish() {
    // The state is cleared before the event fires, so a listener can start the next countdown
    // without having it overwritten.
    _countdownInSeconds = 0;
    _isCountdownActive = false;
    OnCountdownFinish.Fire();
}

void PvPCountdownController::OnDisable() {
    if (auto* lastSeconds = LastSeconds())
        lastSeconds->OnLastSecondCountDownDone.Remove(finishToken_);
    finishToken_ = 0;
}

}  // namespace Glimmets::PvP
