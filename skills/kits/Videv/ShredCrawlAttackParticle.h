#pragma once

#include "skills/effects/BoltAttackParticle.h"

namespace Glimmets::PvP {

// A crawl shot: a bolt that tests within 0.5, flies with the tween library's default ease and
// ends at its range without an end particle.
class ShredCrawlAttackParticle : public FixedRadiusBolt<std::ratio<1, 2>> {
protected:
    void Throw(const engine::Vector3& target) override;
};

}  // namespace Glimmets::PvP
