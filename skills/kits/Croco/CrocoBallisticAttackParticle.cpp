/*
 * Throws a bomb that can explode from two places, the end of its arc and a wall met on the way.
 * Both go through ExplodeOnce, so the first one counts.
 */
#include "skills/kits/Croco/CrocoBallisticAttackParticle.h"

namespace Glimmets::PvP {

void CrocoBallisticAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    TargetPoint = target;
    // Keeps walls near the launch point from setting the bomb off. The arc's end does not check
    // this flag, so a throw shorter than 0.4 s still explodes on landing.
    CanHitDamage = false;
    AfterLaunch(kArming, [this] { CanHitDamage = true; });
    if (auto* bomb = _bombVisual.Get())
        bomb->SetActive(true);
    ThrowTween = Lob(target, SkillStatsInfo->AttackSpeed).OnComplete([this] { Explode(); });
}

void CrocoBallisticAttackParticle::FrameTest() {
    if (CanHitDamage &&
        CheckSkillBreak(transform().position(), kWallRadius, SkillStatsInfo->SkillBreakerLayerMask))
        Explode();
}

void CrocoBallisticAttackParticle::Explode() {
    ExplodeOnce(_bombVisual.Get());
}

}  // namespace Glimmets::PvP
