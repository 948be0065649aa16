#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP::Test {

// Turns the object with the mouse while the primary button is held.
class RotateObject : public engine::Behaviour {
public:
    float RotationSpeed = 5;

    void Update() override;
};

}  // namespace Glimmets::PvP::Test
