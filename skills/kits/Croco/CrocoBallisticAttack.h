#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A bomb lobbed from shoot point 0 onto the target, kept inside the map's half-size plus one.
class CrocoBallisticAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
