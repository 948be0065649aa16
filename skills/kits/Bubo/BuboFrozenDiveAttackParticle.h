#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The dive's blast: one hit test within DamageRadius where Bubo landed, the hit burst only when
// it hit, and the end 1 s later.
class BuboFrozenDiveAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kEndDelay = 1.0f;

protected:
    void Throw(const engine::Vector3& target) override;
};

}  // namespace Glimmets::PvP
