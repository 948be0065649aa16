/*
 * Lobs the rock and tests it in flight; the end of the path, a wall and an enemy all lead to the
 * same Explode.
 */
#include "skills/kits/ZovezoDuve/ZovezoDuveRock.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void ZovezoDuveRock::Throw(const engine::Vector3& target) {
    PlayThrowParticles(true);
    TargetPoint = target;
    // Cleared on each throw, so a rock thrown again starts unarmed and does not burst on what
    // stands beside the thrower.
    CanHitDamage = false;
    CanSkillBreak = false;
    AfterLaunch(kHitArming, [this] { CanHitDamage = true; });
    AfterLaunch(kWallArming, [this] { CanSkillBreak = true; });
    ThrowTween =
        Lob(target, SkillStatsInfo->AttackSpeed + ThrowTime).OnComplete([this] { Explode(); });
}

void ZovezoDuveRock::FrameTest() {
    const engine::Vector3 position = transform().position();
    // A damage radius of 2 gives a flight test radius of 0.5.
    const float radius = FlightTestRadius();
    if (CanSkillBreak && CheckSkillBreak(position, radius, SkillStatsInfo->SkillBreakerLayerMask))
        Explode();
    else if (CanHitDamage && CreateDamageOverlapSphere(radius, position))
        Explode();
}

void ZovezoDuveRock::Explode() {
    auto* projectile = ProjectileParticle.Get();
    ExplodeOnce(projectile ? &projectile->gameObject() : nullptr);
}

}  // namespace Glimmets::PvP
