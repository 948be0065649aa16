#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A ball from shoot point 0 along the owner's facing, out to Range (or a wall) and back to the
// owner.
class DovaDariYoyoLightningAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;
};

}  // namespace Glimmets::PvP
