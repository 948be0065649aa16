#pragma once

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// A bolt: flies straight at AttackSpeed to its end point and ends at the first wall within
// TestRadius (end particle), at the first new enemy within it (hit particle; every new enemy in
// that sphere is hit) or at its end point (end particle). The wall test comes first.
class BoltAttackParticle : public BaseAttackParticle {
protected:
    virtual float TestRadius() const = 0;
    void Throw(const engine::Vector3& target) override { FlyStraight(target, true); }
    void FrameTest() override {
        if (CanHitDamage)
            StopAtWallOrHit(TestRadius());
    }
};

}  // namespace Glimmets::PvP
