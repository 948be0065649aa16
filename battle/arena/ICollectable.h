#pragma once

#include <string>

#include "battle/interfaces/ICollectableGenerator.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::Collectable {

// A pick-up's kind and amounts, set on its template: the boosts are fractions of starting health
// and of damage; DeSpawnTime is how long it lies before it vanishes.
struct CollectableProperties {
    CollectableType type = CollectableType::damage_hp;
    std::string Name;
    std::string Attributes;
    float HealtyAmount = 0;
    float DamageAmount = 0;
    float DeSpawnTime = 10;
};

// Anything a character can pick up.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual void Collect(PvPCharacterStateMachine& character) = 0;
    virtual void DeSpawn() = 0;
    virtual const CollectableProperties& GetProperties() const = 0;
};

}  // namespace Glimmets::PvP::Collectable
