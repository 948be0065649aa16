#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A fire whirl lobbed from shoot point 0 onto the target, kept inside the map.
class FoxieWhirlingFlamesAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override { PlayLobOnto(targetPos); }
};

}  // namespace Glimmets::PvP
