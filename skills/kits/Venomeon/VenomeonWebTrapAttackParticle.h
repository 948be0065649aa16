#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The web: flies level at AttackSpeed; a wall within DamageRadius, an enemy within 1 unit (hit
// by that contact) or its end point sets it off, and the burst hits every other enemy within
// DamageRadius. Each enemy is hit once per launch.
class VenomeonWebTrapAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kContactRadius = 1.0f;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
};

}  // namespace Glimmets::PvP
