#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "skills/effects/HazardAttackParticle.h"

namespace Glimmets::PvP {

// The mine: an arc through a middle point at height _height onto the ground at the target,
// touching nothing in flight; it swells to 1.6 times its size and shakes for _mineExplodeDelay
// seconds after landing, then blasts every enemy within DamageRadius.
class VenomeonSproutMineAttackParticle : public HazardAttackParticle {
public:
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kTurnTime = 0.8f;
    static constexpr float kSwell = 1.6f;

    float _mineExplodeDelay = 1.5f;
    engine::Ref<engine::GameObject> _mineObject;

protected:
    void Throw(const engine::Vector3& target) override;

private:
    void Land();
    void Explode();
};

}  // namespace Glimmets::PvP
