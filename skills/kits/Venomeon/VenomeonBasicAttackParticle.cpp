/*
 * Flies the shot level and sends both a contact and the end of the flight to Explode.
 */
#include "skills/kits/Venomeon/VenomeonBasicAttackParticle.h"

namespace Glimmets::PvP {

void VenomeonBasicAttackParticle::Throw(const engine::Vector3& target) {
    // The shot keeps its own height, so a target point on the ground does not pull it down.
    const engine::Vector3 level(target.x, transform().position().y, target.z);
    FlyStraight(level, [this] { Explode(); });
}

void VenomeonBasicAttackParticle::FrameTest() {
    if (CanHitDamage && WallOrEnemyWithin(SkillStatsInfo->DamageRadius))
        Explode();
}

void VenomeonBasicAttackParticle::Explode() {
    if (!IsFlying())
        return;
    PlayEndHitParticle(true);
    CreateDamageOverlapSphere();
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP
