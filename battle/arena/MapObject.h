#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP {

// Base of the arena's breakable objects.
class MapObject : public engine::Behaviour {
public:
    float x = 0;
    float y = 0;

    // A broken object takes no more damage, drops nothing more and is no bot's target.
    virtual bool IsBroken() const { return false; }
};

}  // namespace Glimmets::PvP
