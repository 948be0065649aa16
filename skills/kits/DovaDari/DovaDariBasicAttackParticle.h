#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A bolt that tests within the skill's damage radius.
class DovaDariBasicAttackParticle : public BoltAttackParticle {};

}  // namespace Glimmets::PvP
