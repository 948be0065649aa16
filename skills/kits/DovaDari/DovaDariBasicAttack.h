#pragma once

#include "skills/base/AheadShotSkill.h"

namespace Glimmets::PvP {

// One bolt from shoot point 0, facing as the point.
class DovaDariBasicAttack
    : public AheadShotSkill<Facing::ShootPoint, EndStep::Use, EndStep::Layer> {};

}  // namespace Glimmets::PvP
