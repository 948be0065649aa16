#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// Foxie carries the fake box during the clip (shown at full size at every use) and sets the
// firework box down in its place at the launch.
class FoxieFireworkCrazeAttack : public ProjectileSkill {
public:
    engine::Ref<engine::GameObject> _fakeFireworkBox;

protected:
    void PlayUse(const engine::Vector3& targetPos) override;

private:
    void Fire();
};

}  // namespace Glimmets::PvP
