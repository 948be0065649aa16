#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// Three crystal arrows at once, from shoot points 0, 1 and 2 along their own facings over Range;
// the echoed target only turns the owner.
class BuboCrystalArrowAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
