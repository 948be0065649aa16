#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A rock lobbed from shoot point 0 to the target, kept inside the map's half-size plus one.
class ZovezoDuveRockThrow : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP
