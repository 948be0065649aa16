#pragma once

#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

// An attack effect that bots keep away from (a mine, a whirl of flames): a component under the
// battle's skill parent while it is active. Main thread only.
class IHazardParticle {
public:
    virtual ~IHazardParticle() = default;
    // Where the effect is now.
    virtual engine::Vector3 HazardPosition() const = 0;
    // The point the effect was sent to.
    virtual engine::Vector3 HazardTargetPoint() const = 0;
};

}  // namespace Glimmets::PvP
