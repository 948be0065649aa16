/*
 * Does its whole hit test within the launch call, so only OnAttackEnd waits, which leaves the
 * particles time to play.
 */
#include "skills/kits/Bubo/BuboFrozenDiveAttackParticle.h"

namespace Glimmets::PvP {

void BuboFrozenDiveAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    PlayEndHitParticle(CreateDamageOverlapSphere(SkillStatsInfo->DamageRadius, target));
    ReportMiss();
    AfterLaunch(kEndDelay, [this] { OnAttackEnd(true, false); });
}

}  // namespace Glimmets::PvP
