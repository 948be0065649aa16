#pragma once

#include "engine/math/AnimationCurve.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// An attack effect that is lobbed: it flies an arc whose middle is _height high, eased by
// _animationCurve.
class LobAttackParticle : public BaseAttackParticle {
public:
    float _height = 3;  // world height of the arc's middle point
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    // A Catmull-Rom arc from where the effect is through the middle point to target, at speed
    // units a second (speed-based); the caller sets its end.
    engine::Tween Lob(const engine::Vector3& target, float speed);
};

}  // namespace Glimmets::PvP
