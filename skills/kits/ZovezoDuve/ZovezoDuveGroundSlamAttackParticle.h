#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The slam: one hit test with the skill's range (not its damage radius) at the centre, one
// breaking test with the same radius around the owner, and the end 1 s later.
class ZovezoDuveGroundSlamAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kEndDelay = 1.0f;

protected:
    void Throw(const engine::Vector3& centre) override;
};

}  // namespace Glimmets::PvP
