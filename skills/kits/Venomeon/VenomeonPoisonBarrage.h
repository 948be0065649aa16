#pragma once

#include <cstddef>

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// Three shots from shoot points 0, 1 and 2 at three times of the clip, each along its shoot
// point's facing over Range.
class VenomeonPoisonBarrage : public ProjectileSkill {
public:
    float _secondaryAnimDelay = 0.55f;  // normalised clip time of the second shot
    float _thirdAnimDelay = 0.75f;      // and of the third

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;

private:
    void Throw(std::size_t index) { LaunchAhead(index, Facing::ShootPoint); }
};

}  // namespace Glimmets::PvP
