#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A bolt of the auto attack (aimed level by the skill) that tests within 0.35.
class VolticAutoAttackParticle : public FixedRadiusBolt<std::ratio<35, 100>> {};

}  // namespace Glimmets::PvP
