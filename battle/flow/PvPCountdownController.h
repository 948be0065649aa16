#pragma once

#include "battle/interfaces/DuelLastSecondCountDown.h"
#include "battle/interfaces/TimerText.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// The round timer of the timed modes, on game time: the minutes-and-seconds label counts the
// whole seconds left until the last-seconds countdown takes over, whose end finishes the round.
// Main thread only; its listener on the countdown goes when it is disabled.
class PvPCountdownController : public engine::Behaviour {
public:
    // Raised when the last-seconds countdown has run out (the Duel rules add themselves).
    engine::ListenerList<> OnCountdownFinish;
    // Editor: the last-seconds countdown's object and the minutes-and-seconds label.
    engine::Ref<engine::GameObject> _battleCountdown;
    engine::Ref<PvP::TimerText> TimerText;

    void StartCountdown(int seconds);
    void StopCountdown() { _isCountdownActive = false; }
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
