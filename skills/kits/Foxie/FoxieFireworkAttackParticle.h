#pragma once

#include "engine/math/AnimationCurve.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The lobbed firework: an arc to 0.1 above the target, armed against walls within DamageRadius
// from 0.25 s on; it bursts at its end or on a wall, hitting everything within DamageRadius.
class FoxieFireworkAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kArming = 0.25f;
    static constexpr float kLandingHeight = 0.1f;

    float _height = 3;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
};

}  // namespace Glimmets::PvP
