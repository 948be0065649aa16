#pragma once

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

enum class CollectableType { damage = 0, hp = 1, damage_hp = 2 };

// What deaths and broken objects need of the battle's pick-up generator (a component of the
// battle scene): a drop at a position that flies to the dealer (who collects the combined kind),
// or, with no dealer, lies where it was dropped. Main thread only.
class ICollectableGenerator : public engine::Behaviour {
public:
    virtual void GenerateBuffCollectable(const engine::Vector3& position, CollectableType buffType,
                                         PvPCharacterStateMachine& damageDealer) = 0;
    virtual void GenerateBuffCollectable(const engine::Vector3& position,
                                         CollectableType buffType) = 0;
};

}  // namespace Glimmets::PvP
