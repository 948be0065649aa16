#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// One sweep from shoot point 0 along the owner's facing over Range.
class ShredGetWildAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
