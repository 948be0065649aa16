#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP {

// What a character outside the safe area needs of the map's death zone (a component of the
// battle scene): the damage of one tick and the seconds between ticks.
class IDeathZone : public engine::Behaviour {
public:
    float Damage = 0;
    float DamageDelay = 1;
};

}  // namespace Glimmets::PvP
