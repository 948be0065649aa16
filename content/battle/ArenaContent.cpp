/*
 * Turns the arena's content record into configured battle components. The settings are loaded
 * first, and the same record then goes to both builders, which add their component to an object
 * the caller supplies and return it for wiring. Pick-ups are not created here: the generator
 * receives templates whose build functions set up a pick-up on whatever root they are given later.
 */
#include "content/battle/ArenaContent.h"

#include <memory>

#include "battle/arena/CollectableBuff.h"
#include "battle/arena/CollectableGenerator.h"
#include "battle/arena/DeathZoneController.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

constexpr const char* kArenaData = "Arena";

std::shared_ptr<const engine::Prefab> PickUpTemplate(PvP::CollectableType type,
                                                     const PickUpData& data) {
    // The type and the data are captured by value, since the template outlives both this call and
    // the record it was made from.
    return std::make_shared<const engine::Prefab>(
        engine::Prefab{"PickUp " + data.Name, [type, data](engine::GameObject& root) {
                           // The layer is looked up by name each time a pick-up is built, not when
                           // the template is made, so "Collectable" has to be registered by then.
                           root.SetLayer(engine::LayerMask::NameToLayer("Collectable"));
                           auto& trigger = root.AddComponent<engine::SphereCollider>();
                           trigger.SetRadius(data.Radius);
                           trigger.SetIsTrigger(true);
                           auto& pickUp = root.AddComponent<PvP::Collectable::CollectableBuff>();
                           pickUp._collectableType = type;
                           // Filled by position, so the order must follow the property type's
                           // members. The healing and damage amounts are both floats, and swapping
                           // them would still compile.
                           pickUp._collectableProperties = {type,
                                                            data.Name,
                                                            data.Attributes,
                                                            data.HealtyAmount,
                                                            data.DamageAmount,
                                                            data.DeSpawnTime};
                           pickUp._boostTime = data._boostTime;
                           pickUp.despawnPaused = data.despawnPaused;
                           pickUp._collider = &trigger;
                       }});
}

}  // namespace

ArenaData LoadArenaData() {
    // The key must be bound to its file before the read below, which knows the record only by that
    // key.
    engine::Engine::Current().Module<engine::AssetCatalogue>().RegisterDataFile(kArenaData,
                                                                                "data/Arena.json");
    // A failed read yields a default record, for example 100 damage with a delay of 1, so callers
    // need no check of their own.
    return ReadDataAsset<ArenaData>(kArenaData).value_or(ArenaData{});
}

PvP::DeathZoneController& BuildDeathZoneController(engine::GameObject& object,
                                                   const ArenaData& data) {
    auto& zone = object.AddComponent<PvP::DeathZoneController>();
    zone.Damage = data.Damage;
    zone.DamageDelay = data.DamageDelay;
    return zone;
}

PvP::Collectable::CollectableGenerator& BuildCollectableGenerator(engine::GameObject& object,
                                                                  const ArenaData& data) {
    using PvP::CollectableType;
    auto& generator = object.AddComponent<PvP::Collectable::CollectableGenerator>();
    // Only the damage and health kinds are paired with a spawn frequency, 20 and 15 by default.
    // The combined kind set further down gets a template but no frequency of its own.
    generator.DamageGeneratorData = {CollectableType::damage, data.DamageSpawnFrequency};
    generator.HPGeneratorData = {CollectableType::hp, data.HPSpawnFrequency};
    generator.DamageCollectable = PickUpTemplate(CollectableType::damage, data.DamageCollectable);
    generator.HPCollectable = PickUpTemplate(CollectableType::hp, data.HPCollectable);
    generator.HP_damage_Collectable =
        PickUpTemplate(CollectableType::damage_hp, data.HP_damage_Collectable);
    return generator;
}

}  // namespace Glimmets::Content
