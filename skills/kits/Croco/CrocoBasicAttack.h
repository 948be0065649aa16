#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A rocket from shoot point 0 to the echoed target itself (not kept inside the map).
class CrocoBasicAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
