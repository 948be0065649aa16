#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP::Test {

// Spins the object about its own up axis.
class Rotate : public engine::Behaviour {
public:
    float speed = 20;

    void Update() override;
};

}  // namespace Glimmets::PvP::Test
