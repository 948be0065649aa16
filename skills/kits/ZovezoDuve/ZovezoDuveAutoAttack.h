#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A shot from shoot point 0 straight ahead over Range; the echoed target only turns the owner.
class ZovezoDuveAutoAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;
};

}  // namespace Glimmets::PvP
