/*
 * Drops and spawns pick-ups through a CollectableGenerator and follows them through landing,
 * collection, boost and despawn. Drops are requested with GenerateBuffCollectable, with or without
 * a dealer, while periodic spawns begin with Initialize and use the map's collectable points. The
 * fixture supplies the prefabs, a bot as collector and a fake badge that counts. The pick-ups
 * become children of the generator, which is how the tests find them. Nearly all checks depend on
 * elapsed time, so the order and length of the steps matter.
 */
#include <gtest/gtest.h>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/CollectableBuff.h"
#include "battle/arena/CollectableGenerator.h"
#include "battle/arena/CollectableSpawnPoint.h"
#include "battle/arena/PlainMaps.h"
#include "content/physics/LayerRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::Collectable {
namespace {

using engine::Vector3;
using Types = PvPCharacterStateMachine::PlayerTypes;

constexpr const char* kPickUpsLayout = R"({
  "floor": { "center": [0, 0, 0], "size": [12, 12] },
  "spawnPoints": [ [[-4, 0, -4]] ],
  "collectablePoints": [ [3, 0, 3] ],
  "deathZone": { "center": [0, 0, 0], "radius": 8 }
})";

struct PickUpSpec {
    CollectableType type;
    // Health and damage are shares: 0.2 turns a maximum health of 100 into 120, and 0.3 adds 0.3
    // to the damage bonus. The despawn value is in seconds.
    float health, damage, despawn;
    // How long a boost lasts in seconds, counted apart from the despawn time of the pick-up.
    int boost;
    bool paused = false;
};

// The prefab holds a build function that captures the spec by value, because callers pass
// temporaries that are gone when a copy is made.
std::shared_ptr<const engine::Prefab> PickUp(const PickUpSpec& spec) {
    return std::make_shared<engine::Prefab>(
        engine::Prefab{"PickUp", [spec](engine::GameObject& root) {
                           auto& collider = root.AddComponent<engine::SphereCollider>();
                           collider.SetIsTrigger(true);
                           auto& buff = root.AddComponent<CollectableBuff>();
                           buff._collectableType = spec.type;
                           buff._collectableProperties = {spec.type,   "PickUp",    "",
                                                          spec.health, spec.damage, spec.despawn};
                           buff._boostTime = spec.boost;
                           buff.despawnPaused = spec.paused;
                           buff._collider = &collider;
                       }});
}

class CollectableTest : public ::testing::Test {
protected:
    CollectableTest() {
        EXPECT_TRUE(Content::RegisterLayers());
        auto layout = ArenaLayout::Parse(kPickUpsLayout, "pick-ups.json");
        map = BuildArenaMap<DeathmatchMap>(battle.world.scene(), *layout.layout,
                                           GameModeType::Deathmatch);
        generator = &battle.world.Create("generator").AddComponent<CollectableGenerator>();
        // The three prefabs lie for 4 s and boost for 5 s, so a boost can outlast the time its
        // pick-up would have lain there.
        generator->DamageCollectable = PickUp({CollectableType::damage, 0, 0.3f, 4, 5});
        generator->HPCollectable = PickUp({CollectableType::hp, 0.2f, 0, 4, 5});
        generator->HP_damage_Collectable = PickUp({CollectableType::damage_hp, 0.2f, 0.3f, 4, 5});
        collector = &battle.MakeCharacter({2, 0}, Types::localAI);
        badge = &collector->gameObject().AddComponent<testing::FakeCollectedBuffUI>();
        collector->CollectedBuffUIController = badge;
    }

    // Lying pick-ups; every other one is destroyed.
    std::vector<CollectableBuff*> PickUps() const {
        auto lying = generator->gameObject().GetComponentsInChildren<CollectableBuff>();
        // Compares pick-ups with the generator's children, so a leftover child without the
        // component would be noticed.
        EXPECT_EQ(lying.size(), static_cast<std::size_t>(generator->transform().childCount()));
        return lying;
    }
    float MaxHealth() const { return collector->HealthController()->GetMaxHealth(); }
    float DamageBonus() const { return collector->BuffController->GetDamageBuff(); }

    testing::BattleWorld battle;
    DeathmatchMap* map = nullptr;
    CollectableGenerator* generator = nullptr;
    PvPCharacterStateMachine* collector = nullptr;
    testing::FakeCollectedBuffUI* badge = nullptr;
};

TEST_F(CollectableTest, ACombinedDropLandsWhereTheDealerWasAndGivesItsBoostsForTheirTime) {
    collector->transform().SetPosition({-2, 0, 1});
    generator->GenerateBuffCollectable({2, 0, 2}, CollectableType::damage_hp, *collector);
    // The collector leaves after the drop was requested, and the pick-up must still reach it
    // although it stands elsewhere.
    collector->transform().SetPosition({4, 0, 4});
    battle.world.Step(0.2);
    ASSERT_EQ(PickUps().size(), 1u);
    // The drop is still there at 0.2 s and collected by 0.45 s, which bounds the flight and, for
    // the steps below, the start of the boost.
    battle.world.Step(0.25);
    EXPECT_TRUE(PickUps().empty()) << "collected and gone";
    EXPECT_EQ(badge->Count, 1);
    EXPECT_FLOAT_EQ(MaxHealth(), 120);
    EXPECT_FLOAT_EQ(DamageBonus(), 0.3f);

    // A second one within the boost time: its own damage boost and end; both health boosts stay.
    battle.world.Step(2);
    generator->GenerateBuffCollectable({0, 0, 0}, CollectableType::damage_hp, *collector);
    battle.world.Step(0.5);
    EXPECT_FLOAT_EQ(DamageBonus(), 0.6f);
    // Health boosts add up on the base value: 100 + 20 + 20 = 140, not 120 * 1.2 = 144.
    EXPECT_FLOAT_EQ(MaxHealth(), 140);
    battle.world.Step(2.6);  // the first boost's end
    EXPECT_FLOAT_EQ(DamageBonus(), 0.3f);
    // The second drop, made at 2.45 s, is collected by about 2.9 s and its boost ends by 7.9 s.
    // This step reaches 8.05 s, past that end.
    battle.world.Step(2.5);
    EXPECT_FLOAT_EQ(DamageBonus(), 0);
    EXPECT_FLOAT_EQ(MaxHealth(), 140);
}

TEST_F(CollectableTest, AHealthPickUpGivesItsBoostForItsTimeOnly) {
    generator->GenerateBuffCollectable({2, 0, 2}, CollectableType::hp, *collector);
    battle.world.Step(0.5);
    auto lying = PickUps();
    ASSERT_EQ(lying.size(), 1u) << "a health drop lies where it landed";
    EXPECT_TRUE(lying[0]->_collider->enabled());
    // A health drop does not collect itself as the combined one does, so the test collects it by
    // hand.
    lying[0]->Collect(*collector);
    EXPECT_FLOAT_EQ(MaxHealth(), 120);
    EXPECT_FLOAT_EQ(DamageBonus(), 0);
    // Longer than the pick-up's 4 s despawn time and just short of the 5 s boost, so the boost
    // must not end with the pick-up. The next 0.2 s cross its end.
    battle.world.Step(4.9);
    EXPECT_FLOAT_EQ(MaxHealth(), 120);
    battle.world.Step(0.2);
    EXPECT_FLOAT_EQ(MaxHealth(), 100);

    // A boost's end dies with its collector.
    generator->GenerateBuffCollectable({2, 0, 2}, CollectableType::damage, *collector);
    battle.world.Step(0.5);
    PickUps().at(0)->Collect(*collector);
    engine::DestroyImmediate(&collector->gameObject());
    // Passes the moment at which the 5 s boost would have ended on the destroyed collector. The
    // test holds if nothing touches it then.
    battle.world.Step(6);
}

TEST_F(CollectableTest, ADropWhoseDealerIsGoneLiesAndVanishesUnlessHeld) {
    auto& gone = battle.MakeCharacter({3, 0}, Types::localAI);
    generator->GenerateBuffCollectable({2, 0, 2}, CollectableType::damage_hp, gone);
    // Destroyed while the drop is still on its way, so the landing finds no dealer and the pick-up
    // stays on the ground.
    engine::DestroyImmediate(&gone.gameObject());
    battle.world.Step(0.5);
    ASSERT_EQ(PickUps().size(), 1u) << "nobody to collect it";
    battle.world.Step(4);
    EXPECT_TRUE(PickUps().empty());

    generator->HPCollectable = PickUp({CollectableType::hp, 0.2f, 0, 1, 5, true});
    generator->GenerateBuffCollectable({0, 0, 0}, CollectableType::hp);
    // Three times the despawn time of 1 s, so an unpaused pick-up would be gone.
    battle.world.Step(3);
    ASSERT_EQ(PickUps().size(), 1u) << "held by despawnPaused";
    EXPECT_EQ(PickUps()[0]->transform().position(), Vector3(0, 0, 0));
}

TEST_F(CollectableTest, PeriodicSpawnsUseFreePointsOnlyAndStartNothingWithoutPoints) {
    generator->DamageGeneratorData.SpawnFrequency = 1;
    // Puts health spawns far beyond the roughly 12 s this test runs, so they cannot take the only
    // point.
    generator->HPGeneratorData.SpawnFrequency = 100;
    generator->Initialize();
    battle.world.Step(1.1);
    auto spawned = PickUps();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().position(), Vector3(3, 0, 3));
    EXPECT_FALSE(map->CollectableSpawnPosList[0]->IsAvailable());
    battle.world.Step(2);
    EXPECT_EQ(PickUps().size(), 1u) << "no copy while the only point is taken";
    battle.world.Step(3);  // free again from the pick-up's despawn time, taken at the next spawn
    ASSERT_EQ(PickUps().size(), 1u);
    // The first copy came at about 1 s with 4 s to lie, so at 6.1 s a timer below 1.5 must belong
    // to a later one.
    EXPECT_LT(PickUps()[0]->despawnTimer, 1.5f) << "a fresh one";
    EXPECT_FALSE(map->CollectableSpawnPosList[0]->IsAvailable());

    map->CollectableSpawnPosList.clear();
    generator->Initialize();
    // Outlasts the 4 s of the copy still lying there, so an empty list shows that it vanished and
    // nothing followed.
    battle.world.Step(6);
    EXPECT_TRUE(PickUps().empty());
}

}  // namespace
}  // namespace Glimmets::PvP::Collectable
