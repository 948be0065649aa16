/*
 * Takes the mine from throw to blast. Throw grows and turns it during the lob, Land starts the
 * swelling and the timer, and Explode hides the mine, deals the damage and ends the attack.
 */
#include "skills/kits/Venomeon/VenomeonSproutMineAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void VenomeonSproutMineAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(false);
    TargetPoint = target;
    const engine::Vector3 landing(target.x, 0, target.z);
    // Explode leaves the mine at scale zero, so each throw has to grow it again.
    if (auto* mine = _mineObject.Get())
        engine::Tweens::Scale(mine->transform(), 1.0f, kGrowTime);
    engine::Tweens::Rotate(transform(), engine::Quaternion(1, 0, 0, 0), kTurnTime);
    ThrowTween = Lob(landing, SkillStatsInfo->AttackSpeed).OnComplete([this] { Land(); });
}

void VenomeonSproutMineAttackParticle::Land() {
    if (auto* begin = BeginExplodeParticle.Get())
        begin->Play();
    if (auto* hit = HitExplodeParticle.Get())
        hit->Play();
    if (auto* mine = _mineObject.Get()) {
        // Shake and swell both last _mineExplodeDelay, the same time as the timer below, so by
        // default they fill the 1.5 s up to the blast.
        engine::Tweens::ShakeRotation(mine->transform(), _mineExplodeDelay, engine::Vector3(5.0f),
                                      10, 90, true);
        engine::Tweens::Scale(mine->transform(), kSwell, _mineExplodeDelay)
            .SetEase(engine::Ease::OutElastic);
    }
    // Timed apart from the swell so that a later launch of this effect is never set off by it.
    AfterLaunch(_mineExplodeDelay, [this] { Explode(); });
}

void VenomeonSproutMineAttackParticle::Explode() {
    if (auto* mine = _mineObject.Get())
        mine->transform().SetLocalScale(engine::Vector3(0.0f));
    CreateDamageOverlapSphere();
    PlayEndHitParticle(false);
    // This particle has been playing since the landing and stops with the blast.
    if (auto* hit = HitExplodeParticle.Get())
        hit->Stop();
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP
