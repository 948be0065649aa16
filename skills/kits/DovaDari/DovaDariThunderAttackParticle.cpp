/*
 * Waits at the strike point, then makes a single damage sphere there, passes its result to the end
 * particle and ends the attack.
 */
#include "skills/kits/DovaDari/DovaDariThunderAttackParticle.h"

namespace Glimmets {

void DovaDariThunderAttackParticle::Throw(const engine::Vector3& point) {
    PlayThrowParticles(true);
    CanHitDamage = true;
    AfterLaunch(_explosionDelay, [this, point] { Explode(point); });
}

void DovaDariThunderAttackParticle::Explode(const engine::Vector3& explodePoint) {
    PlayEndHitParticle(CreateDamageOverlapSphere(kStrikeRadius, explodePoint));
    OnAttackEnd(false, false);
}

}  // namespace Glimmets
