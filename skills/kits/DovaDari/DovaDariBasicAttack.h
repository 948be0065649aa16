#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// One bolt from shoot point 0, facing as the point, straight ahead over Range; the echoed
// target only turns the owner.
class DovaDariBasicAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;
};

}  // namespace Glimmets::PvP
