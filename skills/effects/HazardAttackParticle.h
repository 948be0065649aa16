#pragma once

#include "battle/interfaces/IHazardParticle.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// An attack effect that bots keep away from while it is out of its pool: where it is and the
// point it was thrown at (TargetPoint, which its throw keeps).
class HazardAttackParticle : public BaseAttackParticle, public IHazardParticle {
public:
    engine::Vector3 HazardPosition() const override { return transform().position(); }
    engine::Vector3 HazardTargetPoint() const override { return TargetPoint; }
};

}  // namespace Glimmets::PvP
