#pragma once

#include "skills/base/AheadShotSkill.h"

namespace Glimmets::PvP {

// The shot from shoot point 0 along the owner's facing.
class ZovezoDuveAutoAttack
    : public AheadShotSkill<Facing::Owner, EndStep::Clip, EndStep::Use, EndStep::Layer> {};

}  // namespace Glimmets::PvP
