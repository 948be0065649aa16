#pragma once

#include "skills/base/AheadShotSkill.h"

namespace Glimmets::PvP {

// One bolt from shoot point 0 along the owner's facing, launched from a clip that plays at its
// own speed.
class DovaDariStaticShockAttack
    : public AheadShotSkill<Facing::Owner, EndStep::Layer, EndStep::Use> {
protected:
    std::optional<float> ClipSpeed() const override { return std::nullopt; }
};

}  // namespace Glimmets::PvP
