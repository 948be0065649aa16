#pragma once

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

enum class CollectableType { damage = 0, hp = 1, damage_hp = 2 };

// What a character's death needs of the battle's pick-up generator (a component of the battle
// scene): a drop at a position that flies to and is collected by the dealer. Main thread only.
class ICollectableGenerator : public engine::Behaviour {
public:
    virtual void GenerateBuffCollectable(const engine::Vector3& position, CollectableType buffType,
                                         PvPCharacterStateMachine& damageDealer) = 0;
};

}  // namespace Glimmets::PvP
