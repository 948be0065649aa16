#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void ZovezoDuveAutoAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    CanHitDamage = true;
    ThrowTween = engine::Tweens::Move(transform(), target, SkillStatsInfo->AttackSpeed)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         PlayEndHitParticle(false);
                         OnAttackEnd(true, false);
                     });
}

void ZovezoDuveAutoAttackParticle::FrameTest() {
    if (!CanHitDamage)
        return;
    const engine::Vector3 position = transform().position();
    if (CheckSkillBreak(position, kTestRadius, SkillStatsInfo->SkillBreakerLayerMask)) {
        PlayEndHitParticle(false);
        OnAttackEnd(true, false);
    } else if (CreateDamageOverlapSphere(kTestRadius, position)) {
        PlayEndHitParticle(true);
        OnAttackEnd(true, false);
    }
}

}  // namespace Glimmets::PvP
