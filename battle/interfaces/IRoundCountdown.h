#pragma once

#include "battle/interfaces/TimerText.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// What the Duel rules need of the battle's round countdown (`PvPCountdownController`): it shows
// the whole seconds left through TimerText and hands the last seconds to the last-seconds
// countdown, whose end finishes it. Main thread only.
class IRoundCountdown : public engine::Behaviour {
public:
    engine::Ref<PvP::TimerText> TimerText;
    // Called once the round time has run out.
    engine::ListenerList<> OnCountdownFinish;

    // The round ends seconds from now.
    virtual void StartCountdown(int seconds) = 0;
    // Stops counting; a last-seconds countdown already running goes on to its end.
    virtual void StopCountdown() = 0;
};

}  // namespace Glimmets::PvP
