#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets {

// The thunderbolt: _explosionDelay seconds after its launch it hits every enemy within 2 of its
// point, whatever the skill's radius; its body plays on until the effect completes.
class DovaDariThunderAttackParticle : public PvP::BaseAttackParticle {
public:
    static constexpr float kStrikeRadius = 2;

    float _explosionDelay = 1;

protected:
    void Throw(const engine::Vector3& point) override;

private:
    void Explode(const engine::Vector3& explodePoint);
};

}  // namespace Glimmets
