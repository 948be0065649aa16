#include "skills/kits/Venomeon/VenomeonWebTrapAttackParticle.h"

namespace Glimmets::PvP {

void VenomeonWebTrapAttackParticle::Throw(const engine::Vector3& target) {
    const engine::Vector3 level(target.x, transform().position().y, target.z);
    FlyStraight(level, [this] { Explode(); });
}

void VenomeonWebTrapAttackParticle::FrameTest() {
    if (!CanHitDamage)
        return;
    const engine::Vector3 position = transform().position();
    if (CheckSkillBreak(position, SkillStatsInfo->DamageRadius,
                        SkillStatsInfo->SkillBreakerLayerMask) ||
        CreateDamageOverlapSphere(kContactRadius, position))
        Explode();
}

void VenomeonWebTrapAttackParticle::Explode() {
    if (!IsFlying())
        return;
    // The burst before the end, whose clearing of the hit list would hit the contact twice.
    CreateDamageOverlapSphere();
    OnAttackEnd(true, false);
    PlayEndHitParticle(true);
}

}  // namespace Glimmets::PvP
