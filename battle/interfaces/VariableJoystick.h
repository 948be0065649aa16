#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP {

// The movement stick of the battle HUD, read every frame by the local player's movement.
// Main thread only.
class VariableJoystick : public engine::Behaviour {
public:
    // While set, touches are ignored.
    bool IsDeactivated = false;

    // Each -1..1 after the dead zone and snapping.
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    // The handle goes back to the centre and the input becomes zero.
    virtual void Reset() = 0;
};

}  // namespace Glimmets::PvP
