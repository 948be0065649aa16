#pragma once

#include "hud/joysticks/Joystick.h"

namespace Glimmets::Hud {

// A stick whose ring never moves. Unlike the bare Joystick it takes presses: a press sets the
// finger flag (ignored while deactivated) and its release clears it. No HUD places one.
class FixedJoystick : public Joystick {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace Glimmets::Hud
