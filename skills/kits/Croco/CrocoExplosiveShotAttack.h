#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A cluster bomb lobbed from shoot point 0 onto the target (kept inside the map); its small
// bombs deal a quarter of the damage with a light shake and no lasting effect.
class CrocoExplosiveShotAttack : public ProjectileSkill {
public:
    static constexpr float kSmallBombShare = 0.25f;

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnSecondaryDamage(const Report& list) override;
};

}  // namespace Glimmets::PvP
