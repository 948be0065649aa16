#pragma once

#include "battle/interfaces/IDeathZone.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Glimmets::PvP {

// The battle scene's death-zone settings: the damage a character outside the safe area takes
// every DamageDelay seconds. Set in the scene.
class DeathZoneController : public IDeathZone {
public:
    engine::Ref<engine::Transform> ColliderTransform;
};

}  // namespace Glimmets::PvP
