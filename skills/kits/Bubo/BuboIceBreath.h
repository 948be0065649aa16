#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A breath from shoot point 0 along the owner's facing over Range.
class BuboIceBreath : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;
};

}  // namespace Glimmets::PvP
