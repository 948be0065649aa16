#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// One bolt from shoot point 0 along the owner's facing over Range, launched from a clip that
// plays at its own speed.
class DovaDariStaticShockAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    std::optional<float> ClipSpeed() const override { return std::nullopt; }
};

}  // namespace Glimmets::PvP
