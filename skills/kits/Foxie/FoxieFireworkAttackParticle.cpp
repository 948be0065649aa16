/*
 * Lobs one firework and bursts it through Explode, called either by the lob's completion or by the
 * per-frame wall test.
 */
#include "skills/kits/Foxie/FoxieFireworkAttackParticle.h"

namespace Glimmets::PvP {

void FoxieFireworkAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    // Off until kArming has passed, so a wall beside the launch point does not burst the firework
    // at once.
    CanSkillBreak = false;
    AfterLaunch(kArming, [this] { CanSkillBreak = true; });
    TargetPoint = target;
    ThrowTween =
        Lob({target.x, kLandingHeight, target.z}, SkillStatsInfo->AttackSpeed).OnComplete([this] {
            Explode();
        });
}

void FoxieFireworkAttackParticle::FrameTest() {
    if (CanSkillBreak && CheckSkillBreak(transform().position(), SkillStatsInfo->DamageRadius,
                                         SkillStatsInfo->SkillBreakerLayerMask))
        Explode();
}

void FoxieFireworkAttackParticle::Explode() {
    // The lob's end and the wall test both lead here, so a call outside the flight does nothing.
    if (!IsFlying())
        return;
    CreateDamageOverlapSphere();
    PlayEndHitParticle(false);
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP
