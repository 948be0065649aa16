#pragma once

#include <cstddef>

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// Three level bolts per use, from shoot points 0, 1 and 0 at three times of the clip, each aimed
// along the owner's facing skewed along its shoot point's right axis; the echoed target only
// turns the owner.
class VolticAutoAttack : public ProjectileSkill {
public:
    float _horizontalOffset = 0.15f;        // fraction of the facing, along the right axis
    float _secondaryAnimationDelay = 0.5f;  // normalised clip time of the second bolt
    float _thirdAnimationDelay = 0.6f;      // and of the third

protected:
    void PlayUse(const engine::Vector3& targetPos) override;

private:
    void Fire(std::size_t exitPointIndex);
};

}  // namespace Glimmets::PvP
