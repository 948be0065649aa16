#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A barrel from shoot point 0 rolled along the point's facing over Range.
class FoxieBarrelShotAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
