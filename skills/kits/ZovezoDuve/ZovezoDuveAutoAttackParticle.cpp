/*
 * Flies the shot straight to its target and, while it can do damage, stops it at a wall or hit.
 */
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttackParticle.h"

namespace Glimmets::PvP {

void ZovezoDuveAutoAttackParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, true);
}

void ZovezoDuveAutoAttackParticle::FrameTest() {
    if (CanHitDamage)
        StopAtWallOrHit(kTestRadius);
}

}  // namespace Glimmets::PvP
