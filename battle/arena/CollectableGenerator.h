#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/interfaces/ICollectableGenerator.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP::Collectable {

class CollectableBuff;
class CollectableSpawnPoint;

// One periodic spawn: the kind and the seconds between spawns.
struct CollectableGeneratorData {
    PvP::CollectableType CollectableType = PvP::CollectableType::damage;
    float SpawnFrequency = 15;
};

// The battle's pick-ups: drops for characters (a copy of the kind's template jumps to the dealer
// in 0.4 s; a combined one is then collected by the dealer, if it still exists) and, once
// Initialize has run, periodic spawns on free pick-up spawn points of the current map. Every
// pick-up is a child of the generator and every loop a timer of its own, so all of them die
// with the battle scene. Main thread only.
class CollectableGenerator : public ICollectableGenerator {
public:
    static constexpr float kJumpSeconds = 0.4f;

    CollectableGeneratorData DamageGeneratorData{PvP::CollectableType::damage, 15};
    CollectableGeneratorData HPGeneratorData{PvP::CollectableType::hp, 15};
    std::shared_ptr<const engine::Prefab> DamageCollectable;
    std::shared_ptr<const engine::Prefab> HPCollectable;
    std::shared_ptr<const engine::Prefab> HP_damage_Collectable;
    std::vector<engine::Ref<CollectableSpawnPoint>> spawnPosList;

    void GenerateBuffCollectable(const engine::Vector3& position, PvP::CollectableType buffType,
                                 PvPCharacterStateMachine& damageDealer) override;
    void GenerateBuffCollectable(const engine::Vector3& position,
                                 PvP::CollectableType buffType) override;
    // Starts both periodic spawns on the current map's pick-up spawn points; nothing without
    // points. Running it again restarts them.
    void Initialize();

private:
    const engine::Prefab* Template(PvP::CollectableType type) const;
    // A copy of the kind's template at position; null for a kind without one.
    CollectableBuff* Make(PvP::CollectableType type, const engine::Vector3& position);
    // A copy at a random free point; nothing while every point is taken.
    void SpawnOnFreePoint(PvP::CollectableType type);
    CollectableSpawnPoint* PickFreePoint() const;

    engine::Tween _damageLoop;
    engine::Tween _hpLoop;
};

}  // namespace Glimmets::PvP::Collectable
