#pragma once

#include "battle/interfaces/DuelLastSecondCountDown.h"
#include "battle/interfaces/IRoundCountdown.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// The round timer of the timed modes, on game time: the minutes-and-seconds label counts the
// whole seconds left until the last-seconds countdown takes over, whose end finishes the round.
// Main thread only; its listener on the countdown goes when it is disabled.
class PvPCountdownController : public IRoundCountdown {
public:
    // Editor: the last-seconds countdown's object (TimerText is the minutes-and-seconds label).
    engine::Ref<engine::GameObject> _battleCountdown;

    void StartCountdown(int seconds) override;
    void StopCountdown() override { _isCountdownActive = false; }
    // The last-seconds countdown's done callback.
    void CountdownFinish();

    bool IsCountdownActive() const { return _isCountdownActive; }
    float CountdownInSeconds() const { return _countdownInSeconds; }

    void Update() override;
    void OnDisable() override;

private:
    DuelLastSecondCountDown* LastSeconds() const;

    bool _isCountdownActive = false;
    float _countdownInSeconds = 0;
    float _roundEndsAt = 0;  // game time
    engine::ListenerToken finishToken_ = 0;
};

}  // namespace Glimmets::PvP
