#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A firework lobbed from shoot point 0 onto the target, kept inside the map.
class FoxieFireworksAttack : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override { PlayLobOnto(targetPos); }
};

}  // namespace Glimmets::PvP
