#pragma once

#include "battle/interfaces/IHazardParticle.h"
#include "skills/effects/LobAttackParticle.h"

namespace Glimmets::PvP {

// A lobbed attack effect that bots keep away from while it is out of its pool: where it is and
// the point it was thrown at (TargetPoint, which its throw keeps).
class HazardAttackParticle : public LobAttackParticle, public IHazardParticle {
public:
    engine::Vector3 HazardPosition() const override { return transform().position(); }
    engine::Vector3 HazardTargetPoint() const override { return TargetPoint; }
};

}  // namespace Glimmets::PvP
