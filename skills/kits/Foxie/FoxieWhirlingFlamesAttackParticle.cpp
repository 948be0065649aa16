/*
 * Runs the whirl in stages: Throw lobs it, the landing starts a wait, Explode starts the burning
 * and schedules its end, and FrameTest deals the damage while CanHitDamage is set.
 */
#include "skills/kits/Foxie/FoxieWhirlingFlamesAttackParticle.h"

namespace Glimmets::PvP {

void FoxieWhirlingFlamesAttackParticle::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    TargetPoint = target;
    if (auto* sound = _explosionSound.Get())
        sound->Play();
    ThrowTween = Lob({target.x, 0, target.z}, SkillStatsInfo->AttackSpeed).OnComplete([this] {
        AfterLaunch(_explodeDelay, [this] { Explode(); });
    });
}

void FoxieWhirlingFlamesAttackParticle::Explode() {
    if (auto* sound = _whirlingWindSound.Get())
        sound->Play();
    if (auto* hit = HitExplodeParticle.Get())
        hit->Play();
    // Both timers count from here: with ignition at 0.2 s and a duration of 1.5 s, the whirl burns
    // for about 1.3 s.
    AfterLaunch(kIgnition, [this] { CanHitDamage = true; });
    AfterLaunch(_whirlingFlameDuration, [this] { OnAttackEnd(true, false); });
}

void FoxieWhirlingFlamesAttackParticle::FrameTest() {
    if (!CanHitDamage)
        return;
    BreakWallsOverlapSphere(SkillStatsInfo->DamageRadius, transform().position());
    CreateDamageOverlapSphere();
}

}  // namespace Glimmets::PvP
