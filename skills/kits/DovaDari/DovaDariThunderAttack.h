#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets {

// A thunderbolt on the echoed point itself (kept within reach and inside the map's half-size
// plus one), striking after its effect's delay.
class DovaDariThunderAttack : public PvP::ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;

private:
    void ThrowParticle(const engine::Vector3& targetPos);
};

}  // namespace Glimmets
