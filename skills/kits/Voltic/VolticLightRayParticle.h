#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The ray: runs at AttackSpeed to its end point through walls and breakables, hitting every new
// enemy within DamageRadius; the hit particle plays at most every HitParticlePlayInterval
// (the timer runs on across launches).
class VolticLightRayParticle : public BaseAttackParticle {
protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;
};

}  // namespace Glimmets::PvP
