#pragma once

#include <cstddef>

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// Four slashes from shoot points 0, 1, 0 and 1 at four times of the clip, along the owner's
// facing over Range; each slash's body takes its shoot point's local scale and rotation.
class ShredShredderAttack : public ProjectileSkill {
public:
    float _secondAttackDelay = 0.5f;
    float _thirdAttackDelay = 0.6f;
    float _fourthdAttackDelay = 0.6f;

protected:
    void PlayUse(const engine::Vector3& targetPos) override;

private:
    void Fire(std::size_t exitPointIndex);
};

}  // namespace Glimmets::PvP
