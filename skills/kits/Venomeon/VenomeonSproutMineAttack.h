#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A mine lobbed from shoot point 0 onto the target, kept inside the map's half-size plus one.
class VenomeonSproutMineAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
