#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A crystal arrow: a bolt that tests within the skill's damage radius.
class BuboCrystalArrowAttackParticle : public BoltAttackParticle {};

}  // namespace Glimmets::PvP
