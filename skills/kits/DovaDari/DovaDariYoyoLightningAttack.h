#pragma once

#include "skills/base/AheadShotSkill.h"

namespace Glimmets::PvP {

// A ball from shoot point 0 along the owner's facing, out to Range (or a wall) and back to the
// owner.
class DovaDariYoyoLightningAttack
    : public AheadShotSkill<Facing::Owner, EndStep::Layer, EndStep::Use, EndStep::Clip> {};

}  // namespace Glimmets::PvP
