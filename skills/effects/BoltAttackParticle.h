#pragma once

#include <ratio>

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// A bolt: flies straight at AttackSpeed to its end point and ends at the first wall within
// TestRadius (end particle), at the first new enemy within it (hit particle; every new enemy in
// that sphere is hit) or at its end point (end particle). The wall test comes first. It tests
// within the skill's damage radius unless told otherwise.
class BoltAttackParticle : public BaseAttackParticle {
protected:
    virtual float TestRadius() const { return SkillStatsInfo->DamageRadius; }
    void Throw(const engine::Vector3& target) override { FlyStraight(target, true); }
    void FrameTest() override {
        if (CanHitDamage)
            StopAtWallOrHit(TestRadius());
    }
};

// A bolt that tests within Radius (a std::ratio) whatever the skill's damage radius.
template <class Radius>
class FixedRadiusBolt : public BoltAttackParticle {
public:
    static constexpr float kTestRadius = static_cast<float>(Radius::num) / Radius::den;

protected:
    float TestRadius() const override { return kTestRadius; }
};

}  // namespace Glimmets::PvP
