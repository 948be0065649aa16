/*
 * Grows the effect while it flies straight, tests it against walls and enemies, and sends both
 * endings of the flight through Explode.
 */
#include "skills/kits/Croco/CrocoBasicAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void CrocoBasicAttackParticle::Throw(const engine::Vector3& target) {
    if (auto* rocket = _rocket.Get())
        rocket->SetActive(true);
    engine::Tweens::Scale(transform(), 1.0f, kGrowTime);
    FlyStraight(target, [this] { Explode(); });
    ThrowTween.SetEase(_rocketEase);
}

void CrocoBasicAttackParticle::FrameTest() {
    if (!CanHitDamage)
        return;
    const engine::Vector3 position = transform().position();
    // A wall touch short-circuits the test, so no damage sphere is made in that call.
    if (CheckSkillBreak(position, kTestRadius, SkillStatsInfo->SkillBreakerLayerMask) ||
        CreateDamageOverlapSphere(kTestRadius, position))
        Explode();
}

void CrocoBasicAttackParticle::Explode() {
    // The tween's completion and a hit in FrameTest both lead here, so a call after the flight is
    // over is dropped.
    if (!IsFlying())
        return;
    if (auto* rocket = _rocket.Get())
        rocket->SetActive(false);
    PlayEndHitParticle(false);
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP
