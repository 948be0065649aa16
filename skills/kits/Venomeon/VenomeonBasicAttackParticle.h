#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The shot: flies level at AttackSpeed and bursts at the first wall or enemy within
// DamageRadius, or at its end point; the burst hits every enemy within DamageRadius.
class VenomeonBasicAttackParticle : public BaseAttackParticle {
protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;
    // The burst: the hit particle and the area damage, once per launch.
    void Explode();
};

}  // namespace Glimmets::PvP
