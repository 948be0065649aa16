#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A bolt that tests within the skill's damage radius.
class DovaDariBasicAttackParticle : public BoltAttackParticle {
protected:
    float TestRadius() const override { return SkillStatsInfo->DamageRadius; }
};

}  // namespace Glimmets::PvP
