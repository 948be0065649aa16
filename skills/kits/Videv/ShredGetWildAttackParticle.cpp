/*
 * Flies the sweep straight and tests around it each frame, without ending the flight on a hit.
 */
#include "skills/kits/Videv/ShredGetWildAttackParticle.h"

#include "engine/tween/Ease.h"

namespace Glimmets::PvP {

void ShredGetWildAttackParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, true);
    ThrowTween.SetEase(engine::kDefaultEase);
}

void ShredGetWildAttackParticle::FrameTest() {
    if (!CanHitDamage)
        return;
    const engine::Vector3 position = transform().position();
    // Only this result is passed to the hit particle; walls broken below do not count as a hit.
    const bool hit = CreateDamageOverlapSphere(kTestRadius, position);
    BreakWallsOverlapSphere(kTestRadius, position);
    PlayHitParticleAtInterval(hit);
}

}  // namespace Glimmets::PvP
