#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// A bolt: flies level at AttackSpeed to its end point and ends at the first wall within 0.35 or
// at the first new enemy within 0.35 (the wall test first).
class VolticAutoAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kTestRadius = 0.35f;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;
};

}  // namespace Glimmets::PvP
