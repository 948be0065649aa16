/*
 * Puts pick-ups into the arena in two ways: drops requested for a position, and two timed loops
 * that fill free spawn points of the current map. Both ways use Make, which copies the kind's
 * template under the generator. Initialize reads the current map, so the map has to be awake by
 * then. On each tick a loop picks a free point, takes it by reading its position, and has it
 * released after the new pick-up's despawn time.
 */
#include "battle/arena/CollectableGenerator.h"

#include "battle/arena/CollectableBuff.h"
#include "battle/arena/CollectableSpawnPoint.h"
#include "battle/arena/MapBase.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/math/Quaternions.h"
#include "engine/tween/Tweens.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP::Collectable {

const engine::Prefab* CollectableGenerator::Template(PvP::CollectableType type) const {
    switch (type) {
        case PvP::CollectableType::damage:
            return DamageCollectable.get();
        case PvP::CollectableType::hp:
            return HPCollectable.get();
        case PvP::CollectableType::damage_hp:
            return HP_damage_Collectable.get();
    }
    return nullptr;
}

CollectableBuff* CollectableGenerator::Make(PvP::CollectableType type,
                                            const engine::Vector3& position) {
    const engine::Prefab* prefab = Template(type);
    if (!prefab)
        return nullptr;
    auto& copy =
        engine::Instantiate(*prefab, position, engine::Quaternion(1, 0, 0, 0), &transform());
    return copy.GetComponent<CollectableBuff>();
}

void CollectableGenerator::GenerateBuffCollectable(const engine::Vector3& position,
                                                   PvP::CollectableType buffType,
                                                   PvPCharacterStateMachine& damageDealer) {
    CollectableBuff* pickUp = Make(buffType, position);
    if (!pickUp)
        return;
    // Held as references and tested on landing, because the pick-up or the dealer may be gone
    // before the jump ends.
    engine::Ref<CollectableBuff> dropped = pickUp;
    engine::Ref<PvPCharacterStateMachine> dealer = &damageDealer;
    const bool collected = buffType == PvP::CollectableType::damage_hp;
    // The target is the dealer's position at this moment; a dealer who walks on is not followed. A
    // damage or hp drop stays where it lands, while a damage_hp one is collected wherever the
    // dealer is by then.
    engine::Tweens::Jump(pickUp->transform(), damageDealer.transform().position(), 1, 1,
                         kJumpSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([dropped, dealer, collected] {
            if (collected && dropped && dealer)
                dropped->Collect(*dealer);
        });
}

void CollectableGenerator::GenerateBuffCollectable(const engine::Vector3& position,
                                                   PvP::CollectableType buffType) {
    Make(buffType, position);
}

void CollectableGenerator::Initialize() {
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    spawnPosList =
        map ? map->CollectableSpawnPosList : std::vector<engine::Ref<CollectableSpawnPoint>>{};
    // Stopped before the check for points, so changing to a map without any leaves no old loop
    // running.
    _damageLoop.Kill();
    _hpLoop.Kill();
    if (spawnPosList.empty())
        return;
    auto loop = [this](const CollectableGeneratorData& data) {
        // Copied out of the settings, so a running loop keeps its kind even if the settings change
        // later.
        const PvP::CollectableType type = data.CollectableType;
        return BattleTimers::Every(*this, data.SpawnFrequency, -1,
                                   [this, type] { SpawnOnFreePoint(type); });
    };
    _damageLoop = loop(DamageGeneratorData);
    _hpLoop = loop(HPGeneratorData);
}

// Picks at random in one pass, without a list of the free points: each draws a key and the
// smallest wins. Keys of 0.7, 0.2 and 0.5 pick the second point. The starting value of 2 lies
// above the keys, so a single free point is picked whatever it draws; with none free the result is
// null.
CollectableSpawnPoint* CollectableGenerator::PickFreePoint() const {
    CollectableSpawnPoint* picked = nullptr;
    float smallest = 2;
    for (const auto& point : spawnPosList) {
        if (!point || !point->IsAvailable())
            continue;
        const float key = engine::Random::value();
        if (key < smallest) {
            smallest = key;
            picked = point.Get();
        }
    }
    return picked;
}

void CollectableGenerator::SpawnOnFreePoint(PvP::CollectableType type) {
    // The template is checked before a point is chosen, because reading the position below takes
    // the point, and without a pick-up no release would be booked for it.
    CollectableSpawnPoint* point = Template(type) ? PickFreePoint() : nullptr;
    if (!point)
        return;
    // The release follows the despawn time alone: with 10 seconds, a pick-up collected after 2
    // still leaves its point taken for the other 8.
    if (CollectableBuff* pickUp = Make(type, point->GetPosition()))
        point->ReloadSpawnPoint(pickUp->GetProperties().DeSpawnTime);
}

}  // namespace Glimmets::PvP::Collectable
