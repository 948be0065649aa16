/*
 * Moves a tip repeatedly from the owner to the target and uses it as a trigger for damage around
 * the breath. Throw attaches the breath to its owner and starts the sweeps, FrameTest checks the
 * tip, and OnEnd stops the tween and undoes the attachment.
 */
#include "skills/kits/Bubo/BuboIceBreathAttackParticle.h"

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void BuboIceBreathAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    CanHitDamage = true;
    TargetPoint = target;
    // Saved before the parent changes, since afterwards it would name the owner.
    home_ = transform().parent();
    if (auto* owner = OwnedCharacter.Get())
        transform().SetParent(&owner->transform(), true);
    if (auto* tip = _throwObj.Get()) {
        TipHome();
        // With a _lifeTime of 0.8 the sweeps start after 0.2 s, leaving 0.6 s for them. The target
        // stays fixed even if the owner moves.
        tipTween_ = engine::Tweens::Move(tip->transform(), target,
                                         SkillStatsInfo->AttackSpeed * kTipSpeedFactor)
                        .SetSpeedBased()
                        .SetLoops(kSweeps, engine::LoopType::Restart)
                        .SetDelay(_lifeTime * 0.25f)
                        .OnStepComplete([this] {
                            // Clearing the hits lets the next sweep damage the same targets again.
                            ForgetHits();
                            TipHome();
                        });
    }
    AfterLaunch(_lifeTime, [this] { OnAttackEnd(true, false); });
}

void BuboIceBreathAttackParticle::FrameTest() {
    auto* tip = _throwObj.Get();
    // The tip's test gates the second one, so nothing near the breath's origin is tested until the
    // tip touches something.
    if (CanHitDamage && tip && CreateDamageOverlapSphere(kTipRadius, tip->transform().position()))
        CreateDamageOverlapSphere();
}

void BuboIceBreathAttackParticle::OnEnd() {
    tipTween_.Kill();
    transform().SetParent(home_.Get(), true);
}

void BuboIceBreathAttackParticle::OnDestroy() {
    tipTween_.Kill();
}

void BuboIceBreathAttackParticle::TipHome() {
    auto* tip = _throwObj.Get();
    auto* owner = OwnedCharacter.Get();
    if (tip && owner)
        tip->transform().SetPosition(owner->transform().position());
}

}  // namespace Glimmets::PvP
