#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The shot: flies at AttackSpeed to its end point and ends at the first wall within 0.5, at the
// first new enemy within 0.5 (every new enemy in that sphere is hit), or at its end point. The
// wall test comes first.
class ZovezoDuveAutoAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kTestRadius = 0.5f;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;
};

}  // namespace Glimmets::PvP
