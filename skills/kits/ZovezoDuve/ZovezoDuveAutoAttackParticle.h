#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// The shot: a bolt that tests within 0.5.
class ZovezoDuveAutoAttackParticle : public BoltAttackParticle {
public:
    static constexpr float kTestRadius = 0.5f;

protected:
    float TestRadius() const override { return kTestRadius; }
};

}  // namespace Glimmets::PvP
