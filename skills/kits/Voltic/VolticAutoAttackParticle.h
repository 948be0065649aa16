#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A bolt of the auto attack (aimed level by the skill) that tests within 0.35.
class VolticAutoAttackParticle : public BoltAttackParticle {
public:
    static constexpr float kTestRadius = 0.35f;

protected:
    float TestRadius() const override { return kTestRadius; }
};

}  // namespace Glimmets::PvP
