#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "skills/kits/Venomeon/VenomeonBasicAttackParticle.h"

namespace Glimmets::PvP {

// A barrage shot: bursts like the basic shot at a wall or an enemy, but flies along its facing
// (eased by _tweenEase or _animationCurve) and fades without damage at its end point.
class VenomeonPoisonBarrageAttackParticle : public VenomeonBasicAttackParticle {
public:
    bool _useTweenEase = false;
    engine::Ease _tweenEase = engine::Ease::Linear;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Throw(const engine::Vector3& target) override;
};

}  // namespace Glimmets::PvP
