/*
 * Starts the straight flight first, because the ease is set on the tween that FlyStraight leaves
 * in ThrowTween.
 */
#include "skills/kits/Venomeon/VenomeonPoisonBarrageAttackParticle.h"

namespace Glimmets::PvP {

void VenomeonPoisonBarrageAttackParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, true);
    if (_useTweenEase)
        ThrowTween.SetEase(_tweenEase);
    else
        ThrowTween.SetEase(_animationCurve);
}

}  // namespace Glimmets::PvP
