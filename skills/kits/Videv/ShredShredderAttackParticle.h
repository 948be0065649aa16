#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A slash: a bolt that tests within 0.5.
class ShredShredderAttackParticle : public FixedRadiusBolt<std::ratio<1, 2>> {};

}  // namespace Glimmets::PvP
