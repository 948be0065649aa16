#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP::UI {

// The panel shown while the local player's character is dead.
class PlayerDeadPanel : public engine::Behaviour {
public:
    // Shows the seconds left with no decimals.
    virtual void SetReviveTimerText(float seconds) = 0;
};

}  // namespace Glimmets::PvP::UI
