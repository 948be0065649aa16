#pragma once

#include "skills/base/AheadShotSkill.h"

namespace Glimmets::PvP {

// A breath from shoot point 0 along the owner's facing over Range.
class BuboIceBreath
    : public AheadShotSkill<Facing::Owner, EndStep::Clip, EndStep::Layer, EndStep::Use> {};

}  // namespace Glimmets::PvP
