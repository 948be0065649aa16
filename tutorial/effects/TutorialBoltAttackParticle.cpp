/*
 * Flies a shot along a tween while Update probes around it each frame. Wall, hit and arrival all
 * finish through OnAttackEnd, which clears CanHitDamage and so stops the probing during the
 * release delay.
 */
#include "tutorial/effects/TutorialBoltAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::Tutorial {

void TutorialBoltAttackParticle::ThrowParticle(const engine::Vector3& targetPos) {
    PlayThrowParticles(true);
    CanHitDamage = true;
    TargetPoint = targetPos;
    const float speed = SkillStatsInfo.AttackSpeed;
    // Speed-based, so the value is units per second: 10 units at speed 5 take 2 s. A speed of zero
    // or less falls back to 1.
    ThrowTween = engine::Tweens::Move(transform(), targetPos, speed > 0 ? speed : 1.0f)
                     .SetSpeedBased()
                     .SetEase(_ease)
                     .OnComplete([this] {
                         if (_endBurstOnArrival)
                             PlayEndHitParticle(false);
                         OnAttackEnd(true, false);
                     });
}

void TutorialBoltAttackParticle::Update() {
    if (!CanHitDamage)
        return;
    const engine::Vector3 position = transform().position();
    // The wall is tested first: with a wall and an enemy both in reach, the shot ends without
    // dealing damage.
    if (CheckSkillBreak(position, kProbe, SkillStatsInfo.SkillBreakerLayerMask))
        End(false);
    else if (CreateDamageOverlapSphere(kProbe, position))
        End(true);
}

void TutorialBoltAttackParticle::End(bool hit) {
    PlayEndHitParticle(hit);
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP::Tutorial
