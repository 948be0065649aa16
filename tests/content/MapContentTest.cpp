/*
 * Checks the built map scenes and the arena settings against what a match needs from them: long
 * enough spawn lists, points that are reachable on the nav mesh and clear of walls, a death zone
 * that covers the spawns, and pick-up templates that work once copied. The tests run a
 * MapSceneBuilder directly or load a registered scene, step one frame, then read the result
 * through the static PvpPersistentSceneData::CurrentMap. As that pointer is shared by all tests,
 * the fixture clears it on destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/arena/Breakables.h"
#include "battle/arena/CollectableBuff.h"
#include "battle/arena/CollectableGenerator.h"
#include "battle/arena/CollectableSpawnPoint.h"
#include "battle/arena/DeathZoneController.h"
#include "battle/arena/MapBase.h"
#include "content/battle/ArenaContent.h"
#include "content/battle/MapScenes.h"
#include "content/physics/LayerRegistry.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::Content {
namespace {

using engine::NavMesh;
using engine::NavMeshPathStatus;
using engine::Vector3;

// The spawn lists a mode's set-up and revives need: team modes put half the room in each of
// two lists, the others the whole room in the first.
struct ModeNeeds {
    GameModeType mode;
    int players;
    bool teams;
};

// EveryMapIsPlayable looks up its row by mode and dereferences the result directly, so each mode
// that MapScenes() returns must have a row here. Team with 6 players needs two lists of at least 3
// points each; Contagion needs one list of at least 8.
constexpr ModeNeeds kNeeds[] = {
    {GameModeType::Duel, 2, false},         {GameModeType::Deathmatch, 6, false},
    {GameModeType::Wanted, 6, false},       {GameModeType::Contagion, 8, false},
    {GameModeType::TreasureHunt, 6, false}, {GameModeType::Team, 6, true},
};

class MapContentTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so the layers are registered with a
    // live TestWorld and before any test turns layer names into masks.
    MapContentTest() { EXPECT_TRUE(RegisterLayers()); }
    // CurrentMap is static and would carry this test's map over into the next test. This body runs
    // before the world member is destroyed.
    ~MapContentTest() override { PvpPersistentSceneData::CurrentMap = nullptr; }

    engine::testing::TestWorld world;
};

// The point must lie within 0.1 of the mesh and have a complete path from the starting point; a
// partial path fails, which catches pieces of mesh that are cut off. Both checks are EXPECTs, so
// one bad point is reported and the remaining points are still tested.
void ExpectReachable(const Vector3& from, const Vector3& point) {
    EXPECT_TRUE(NavMesh::SamplePosition(point, 0.1f).has_value()) << "off the nav mesh";
    EXPECT_EQ(NavMesh::CalculatePath(from, point).status, NavMeshPathStatus::Complete)
        << "not reachable from the first spawn point";
}

// All maps are built in turn in the same world, so each pass has to remove its map before the next
// one reads CurrentMap.
TEST_F(MapContentTest, EveryMapIsPlayable) {
    const int blocking = engine::LayerMask::GetMask({"Wall", "Breakable"});
    for (const MapScene& scene : MapScenes()) {
        SCOPED_TRACE(scene.file);
        auto& root = world.Create(scene.file);
        MapSceneBuilder(scene.scene)(*root.scene());
        // CurrentMap is read only after a frame has run, which gives the components built above
        // their chance to start.
        world.Frame();
        auto* map = PvpPersistentSceneData::CurrentMap.Get();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->TargetGameModeType, scene.mode);
        // Fatal on failure, because the spawn loop dereferences the radius.
        ASSERT_TRUE(map->DeathZoneRadius().has_value());
        // The spawn loop measures distance from the origin, which equals distance from the zone's
        // centre only while the collider sits there.
        EXPECT_EQ(map->DeathZoneCollider->position(), Vector3(0.0f)) << "zones circle the origin";

        const ModeNeeds& needs =
            *std::find_if(std::begin(kNeeds), std::end(kNeeds),
                          [&](const ModeNeeds& n) { return n.mode == scene.mode; });
        // Fatal on failure, because the lists are indexed below and the first point of list 0
        // becomes the start of every path.
        ASSERT_GE(map->SpawnablePoints.size(), needs.teams ? 2u : 1u);
        for (std::size_t list = 0; list < (needs.teams ? 2u : 1u); ++list)
            EXPECT_GE(static_cast<int>(map->SpawnablePoints[list].PosList.size()),
                      needs.teams ? needs.players / 2 : needs.players);

        const Vector3 first = map->SpawnablePoints[0].PosList[0].Point->position();
        for (const auto& list : map->SpawnablePoints) {
            for (const auto& spawn : list.PosList) {
                const Vector3 point = spawn.Point->position();
                SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.z));
                ExpectReachable(first, point);
                // The sphere is centred 1 unit above the point with radius 0.6, so it spans
                // heights 0.4 to 1.6 and finds only colliders on the two blocking layers.
                EXPECT_FALSE(engine::Physics::CheckSphere(point + Vector3(0, 1, 0), 0.6f, blocking))
                    << "in a wall";
                // A point at (3, 0, 4) is 5 units from the origin, so it passes with a radius of 5
                // or more.
                EXPECT_LE(engine::Vec::Magnitude(point), *map->DeathZoneRadius());
            }
        }
        for (const auto& pickUp : map->CollectableSpawnPosList)
            ExpectReachable(first, pickUp->transform().position());
        for (const auto& object : map->BreakableMapObjectList) {
            ASSERT_NE(object, nullptr);
            // The comparison works both ways: the treasure hunt map may hold nothing but cases,
            // and no other map may hold one.
            const bool isCase = dynamic_cast<PvP::BreakableTreasureCase*>(object.Get()) != nullptr;
            EXPECT_EQ(isCase, scene.mode == GameModeType::TreasureHunt)
                << object->gameObject().name();
        }
        // The loop above passes on an empty list, so the treasure hunt map needs this separate
        // check that it has cases at all.
        if (scene.mode == GameModeType::TreasureHunt) {
            EXPECT_FALSE(map->BreakableMapObjectList.empty());
        }
        // Immediate destruction, so that nothing of this map is left when the next pass builds its
        // own.
        engine::DestroyImmediate(&root);
        engine::DestroyImmediate(&map->gameObject());
    }
}

// A bot at fame 0 sees what lies within 10 units of it along x and 5 along z, and goes for a
// breakable in sight before an enemy: the two duellists start in each other's sight and with no
// breakable in sight, so the bot engages once its peace time is over.
TEST_F(MapContentTest, TheDuellistsStartInEachOthersSightAndNoBreakableIsInSight) {
    auto& root = world.Create("duel");
    MapSceneBuilder(SceneTypes::DuelMapScene)(*root.scene());
    world.Frame();
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    ASSERT_TRUE(map && !map->SpawnablePoints.empty());
    const auto& spawns = map->SpawnablePoints[0].PosList;
    ASSERT_GE(spawns.size(), 2u);
    // A box test rather than a distance: from (0, 0) the point x 9, z 4 is in sight, while x 0, z
    // 6 is not, although it is nearer.
    auto inSight = [](const Vector3& a, const Vector3& b) {
        return std::abs(a.x - b.x) <= 10 && std::abs(a.z - b.z) <= 5;
    };
    const Vector3 first = spawns[0].Point->position(), second = spawns[1].Point->position();
    EXPECT_TRUE(inSight(first, second));
    // Without this, the loop below would pass on a map that has no breakables.
    EXPECT_FALSE(map->BreakableMapObjectList.empty());
    for (const auto& object : map->BreakableMapObjectList)
        for (const Vector3& spawn : {first, second})
            EXPECT_FALSE(inSight(spawn, object->transform().position()))
                << object->gameObject().name();
}

TEST_F(MapContentTest, TheMapScenesAreRegisteredAndShootoutSharesTheTeamMap) {
    RegisterScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().LoadScene("TeamMapScene"));
    world.Frame();
    ASSERT_NE(PvpPersistentSceneData::CurrentMap, nullptr);
    EXPECT_EQ(PvpPersistentSceneData::CurrentMap->TargetGameModeType, GameModeType::Team);
    // PvPScene must have no map builder of its own; the lookup answers null for it.
    EXPECT_EQ(MapSceneBuilder(SceneTypes::PvPScene), nullptr);
}

TEST_F(MapContentTest, TheArenaSettingsGiveTheZoneDamageAndAPickUpTemplateOfEachKind) {
    const ArenaData data = LoadArenaData();
    // Counted right after loading, so this covers the settings and not the builders below.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
    auto& scene = world.Create("battle scene");
    EXPECT_GT(BuildDeathZoneController(scene, data).Damage, 0);
    auto& generator = BuildCollectableGenerator(scene, data);
    for (const auto& prefab :
         {generator.DamageCollectable, generator.HPCollectable, generator.HP_damage_Collectable}) {
        ASSERT_NE(prefab, nullptr);
        // The checks run on a copy, so a template that loses its component, trigger or layer when
        // instantiated fails too.
        auto& copy = engine::Instantiate(*prefab);
        auto* pickUp = copy.GetComponent<PvP::Collectable::CollectableBuff>();
        ASSERT_NE(pickUp, nullptr);
        // The sum allows a pick-up that gives health only, damage only or both: 0 and 5 pass,
        // while 0 and 0 fail.
        EXPECT_GT(pickUp->GetProperties().HealtyAmount + pickUp->GetProperties().DamageAmount, 0);
        EXPECT_TRUE(pickUp->_collider->isTrigger());
        EXPECT_EQ(copy.layer(), engine::LayerMask::NameToLayer("Collectable"));
    }
}

}  // namespace
}  // namespace Glimmets::Content
