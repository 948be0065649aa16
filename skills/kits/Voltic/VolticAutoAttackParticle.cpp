/*
 * Sends the bolt straight at its target and, while it can do damage, lets a wall or a hit stop it.
 */
#include "skills/kits/Voltic/VolticAutoAttackParticle.h"

namespace Glimmets::PvP {

void VolticAutoAttackParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, true);
}

void VolticAutoAttackParticle::FrameTest() {
    if (CanHitDamage)
        StopAtWallOrHit(kTestRadius);
}

}  // namespace Glimmets::PvP
