#include "skills/kits/Voltic/VolticLightRayParticle.h"

#include "engine/Time.h"

namespace Glimmets::PvP {

void VolticLightRayParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, false);
}

void VolticLightRayParticle::FrameTest() {
    if (!CanHitDamage)
        return;
    const bool hit = CreateDamageOverlapSphere();
    HitParticlePlayTimer += engine::Time::deltaTime();
    if (!hit || HitParticlePlayTimer < HitParticlePlayInterval)
        return;
    HitParticlePlayTimer = 0;
    if (auto* particle = HitExplodeParticle.Get())
        particle->Play();
}

}  // namespace Glimmets::PvP
