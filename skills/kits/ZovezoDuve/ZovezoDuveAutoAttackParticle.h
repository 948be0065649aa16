#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// The shot: a bolt that tests within 0.5.
class ZovezoDuveAutoAttackParticle : public FixedRadiusBolt<std::ratio<1, 2>> {};

}  // namespace Glimmets::PvP
