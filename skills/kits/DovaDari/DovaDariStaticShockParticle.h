#pragma once

#include "skills/kits/DovaDari/DovaDariBasicAttackParticle.h"

namespace Glimmets::PvP {

// The second form's bolt: the same flight and test as the first form's.
class DovaDariStaticShockParticle : public DovaDariBasicAttackParticle {};

}  // namespace Glimmets::PvP
