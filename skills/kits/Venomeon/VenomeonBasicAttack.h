#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// One shot from shoot point 0 along the owner's facing over Range.
class VenomeonBasicAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
