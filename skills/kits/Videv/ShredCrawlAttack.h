#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// Three shots from shoot points 0, 1 and 2, 0.05 of the clip apart from AnimationDelay on, each
// along its shoot point's facing over Range. The clip's end lets go of the action layer too.
class ShredCrawlAttack : public ProjectileSkill {
public:
    static constexpr float kShotSpacing = 0.05f;

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;
};

}  // namespace Glimmets::PvP
