#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The sweep: runs its full range at AttackSpeed (the tween library's default ease) through
// walls, hitting every enemy and breakable within 0.75 of its path once; the hit particle plays
// at most every HitParticlePlayInterval.
class ShredGetWildAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kTestRadius = 0.75f;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;
};

}  // namespace Glimmets::PvP
