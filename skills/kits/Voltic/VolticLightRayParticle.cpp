/*
 * Flies the ray to its target and hands the result of its damage test to the hit particle's
 * interval check.
 */
#include "skills/kits/Voltic/VolticLightRayParticle.h"

namespace Glimmets::PvP {

void VolticLightRayParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, false);
}

void VolticLightRayParticle::FrameTest() {
    if (CanHitDamage)
        PlayHitParticleAtInterval(CreateDamageOverlapSphere());
}

}  // namespace Glimmets::PvP
