/*
 * Grows a barrel on the spot, rolls it after a delay and blows it up at the target or at first
 * contact. The explosion swells the barrel first and deals its damage when that tween completes.
 */
#include "skills/kits/Foxie/FoxieBarrelShotAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void FoxieBarrelShotAttackParticle::Throw(const engine::Vector3& target) {
    if (auto* barrel = _barrel.Get()) {
        barrel->SetActive(true);
        barrel->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::Tweens::Scale(barrel->transform(), _scaleMultiplier, kGrowTime)
            .SetEase(engine::Ease::Linear);
    }
    PlayThrowParticles(true);
    TargetPoint = target;
    // Set before the delay, so a wall or enemy close by can set the barrel off before it rolls.
    CanHitDamage = true;
    // AfterLaunch drops the roll once the barrel has blown up.
    AfterLaunch(_throwDelay, [this, target] { Roll(target); });
}

void FoxieBarrelShotAttackParticle::Roll(const engine::Vector3& target) {
    // Rolls to _height whatever the target's own height is.
    ThrowTween = engine::Tweens::Move(transform(), {target.x, _height, target.z},
                                      SkillStatsInfo->AttackSpeed)
                     .SetSpeedBased()
                     .OnComplete([this] { Explode(); });
    if (_useTweenEase)
        ThrowTween.SetEase(_tweenEase);
    else
        ThrowTween.SetEase(_animationCurve);
}

void FoxieBarrelShotAttackParticle::FrameTest() {
    if (CanHitDamage && WallOrEnemyWithin(kTestRadius))
        Explode();
}

void FoxieBarrelShotAttackParticle::Explode() {
    // The roll's completion and a contact both call this; once the flight is over, further calls
    // are dropped.
    if (!IsFlying())
        return;
    OnAttackEnd(true, false);
    auto* barrel = _barrel.Get();
    auto blast = [this] {
        PlayEndHitParticle(true);
        // The position is read when the blast runs, not when the swelling starts.
        CreateDamageOverlapSphere(kBlastRadius, transform().position());
        if (auto* body = _barrel.Get())
            body->SetActive(false);
    };
    // With no barrel there is nothing to swell, so the blast follows at once.
    if (!barrel) {
        blast();
        return;
    }
    engine::Tweens::Scale(barrel->transform(), _explodeScaleAmount, _explodeScaleDuration)
        .SetEase(_scaleUpEase)
        .OnComplete(blast);
}

}  // namespace Glimmets::PvP
