/*
 * Loads arena layouts from map files and inline JSON, builds them into a scene and checks the
 * outcome with rays, overlap spheres and nav mesh samples. Load and Parse give a result that is
 * false on failure and then carries an error text; on success it holds the layout that BuildArena
 * turns into objects. Layer names have to be registered before layers and masks are looked up by
 * name, which the fixture does in its constructor. Changes to nav mesh obstacles are checked after
 * a world frame, because the carving follows then.
 */
#include "battle/arena/ArenaLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/arena/ArenaBuilder.h"
#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::LayerMask;
using engine::LogLevel;
using engine::NavMesh;
using engine::NavMeshObstacle;
using engine::Physics;
using engine::Vector2;
using engine::Vector3;

// Reads from the content source folder, so editing a map there can fail these tests.
std::filesystem::path MapFile(const std::string& name) {
    return Content::ContentFolder::Source() / "maps" / name;
}

// A fresh engine with the game's layers named.
class ArenaLayoutTest : public ::testing::Test {
protected:
    // EXPECT is used because gtest's ASSERT macros return from the function and so cannot stand in
    // a constructor.
    ArenaLayoutTest() { EXPECT_TRUE(Content::RegisterLayers()); }

    engine::testing::TestWorld world;
};

TEST_F(ArenaLayoutTest, TheTestArenaLoadsAndBuildsWithItsCrateCarvingTheNavMesh) {
    auto result = ArenaLayout::Load(MapFile("test_arena.json"));
    // Fatal on purpose, since the layout is dereferenced on the next line. The sizes below are
    // asserted for the same reason, before elements are indexed.
    ASSERT_TRUE(result) << result.error;
    const ArenaLayout& layout = *result.layout;
    EXPECT_EQ(layout.map.name, "TestArena");
    EXPECT_EQ(layout.map.floorSize, Vector2(12, 12));
    ASSERT_EQ(layout.map.walls.size(), 1u);
    ASSERT_EQ(layout.breakables.size(), 1u);
    EXPECT_EQ(layout.breakables[0].kind, "crate");
    ASSERT_EQ(layout.spawnPoints.size(), 2u);
    // The first index is the team list and the second the point in it, both from zero.
    EXPECT_EQ(layout.spawnPoints[1][1], Vector3(3, 0, 5));
    EXPECT_EQ(layout.deathZone.radius, 8);

    ArenaObjects arena = BuildArena(world.scene(), layout);
    ASSERT_EQ(arena.map.walls.size(), 1u);
    ASSERT_EQ(arena.breakables.size(), 1u);
    engine::GameObject& crateObject = *arena.breakables[0];
    EXPECT_EQ(crateObject.name(), "crate 0");
    EXPECT_EQ(crateObject.transform().parent(), &arena.map.root->transform());
    EXPECT_EQ(arena.map.floor->layer(), LayerMask::NameToLayer("Ground"));
    EXPECT_EQ(arena.map.walls[0]->layer(), LayerMask::NameToLayer("Wall"));
    EXPECT_TRUE(crateObject.GetComponent<NavMeshObstacle>()->carving());

    // The crate stops rays on its layer, the wall does not.
    auto crate = Physics::Raycast({4, 0.5f, -5}, {0, 0, 1}, 100, LayerMask::GetMask({"Breakable"}));
    // The ray runs along z at x = 4, through the place around (4, 0, 3) where the nav mesh is cut
    // below.
    ASSERT_TRUE(crate.has_value());
    EXPECT_EQ(&crate->collider->gameObject(), &crateObject);
    // This ray runs along x = 0, through the wall at the origin. The mask leaves the wall's layer
    // out, so the ray finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, 100, LayerMask::GetMask({"Breakable"}))
                     .has_value());

    // The nav mesh: open floor and spawn points on it, the wall and (after a frame) the crate cut.
    world.Frame();
    // A search radius of 0.1 asks for mesh practically at the spawn point itself, not just nearby.
    for (const auto& team : layout.spawnPoints)
        for (const Vector3& point : team)
            EXPECT_TRUE(NavMesh::SamplePosition(point, 0.1f).has_value());
    // Nothing within 0.5 of the centre means that the hole reaches at least that far. A larger
    // radius could find the open floor beside it.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 3}, 0.5f).has_value());

    // A broken crate stops blocking paths.
    crateObject.GetComponent<NavMeshObstacle>()->SetEnabled(false);
    // The carved hole closes during a frame, so sampling straight after disabling the obstacle
    // could still see the old mesh.
    world.Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 3}, 0.5f).has_value());
}

TEST_F(ArenaLayoutTest, TheFullArenaIsForTenWithItsSpawnPointsFree) {
    auto result = ArenaLayout::Load(MapFile("arena.json"));
    ASSERT_TRUE(result) << result.error;
    const ArenaLayout& layout = *result.layout;
    EXPECT_EQ(layout.map.floorSize, Vector2(40, 40));
    // Lower bounds, so walls and breakables can be added to the map without touching the test,
    // while the spawn lists are fixed at 10 and 5 points.
    EXPECT_GE(layout.map.walls.size(), 24u);
    EXPECT_GE(layout.breakables.size(), 8u);
    ASSERT_EQ(layout.spawnPoints.size(), 2u);
    EXPECT_EQ(layout.spawnPoints[0].size(), 10u);
    EXPECT_EQ(layout.spawnPoints[1].size(), 5u);

    BuildArena(world.scene(), layout);
    world.Frame();
    const int blocking = LayerMask::GetMask({"Wall", "Breakable"});
    for (const auto& team : layout.spawnPoints) {
        for (const Vector3& point : team) {
            // Puts the coordinates into a failure message, because the checks below are the same
            // for every point.
            SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.z));
            EXPECT_TRUE(NavMesh::SamplePosition(point, 0.1f).has_value());
            // The sphere is centred 1 above the point with radius 0.6, so it spans heights 0.4 to
            // 1.6, clear of the ground.
            EXPECT_FALSE(Physics::CheckSphere(point + Vector3(0, 1, 0), 0.6f, blocking));
            // The limit is the zone's starting radius, so nobody begins outside the circle.
            EXPECT_LE(glm::distance(point, layout.deathZone.center), layout.deathZone.radius);
        }
    }
}

// One faulty layout: a label for the failure trace, the JSON text, and a part that the error
// message must contain.
struct BadArena {
    const char* name;
    std::string text;
    const char* error;
};

TEST_F(ArenaLayoutTest, ABadArenaDoesNotLoadAndNamesTheField) {
    const std::string floor = R"("floor": {"center": [0, 0, 0], "size": [10, 10]})";
    const std::string spawns = R"("spawnPoints": [[[0, 0, 0]]])";
    const std::string zone = R"("deathZone": {"center": [0, 0, 0], "radius": 5})";
    // The extra text brings its own leading comma, so an empty string gives a complete, valid
    // layout, as used for the good case below.
    auto with = [&](const std::string& extra) {
        return "{" + floor + ", " + spawns + ", " + zone + extra + "}";
    };
    // Each entry spoils one thing and keeps the other required fields valid, so the reported error
    // must stem from it. Paths count from zero: in the empty team list case the second list is the
    // bad one, hence 'spawnPoints[1]'.
    const BadArena cases[] = {
        {"no floor size", R"({"floor": {"center": [0, 0, 0]}, )" + spawns + ", " + zone + "}",
         "missing field 'floor.size'"},
        {"no death zone", "{" + floor + ", " + spawns + "}", "missing field 'deathZone'"},
        {"no spawn points", "{" + floor + ", " + zone + "}", "missing field 'spawnPoints'"},
        {"breakable without kind",
         with(R"(, "breakables": [{"center": [0, 1, 0], "size": [1, 1, 1]}])"),
         "missing field 'breakables[0].kind'"},
        {"breakable without size",
         with(R"(, "breakables": [{"kind": "crate", "center": [0, 1, 0]}])"),
         "missing field 'breakables[0].size'"},
        {"empty team list", "{" + floor + R"(, "spawnPoints": [[[0, 0, 0]], []], )" + zone + "}",
         "field 'spawnPoints[1]' must not be empty"},
        {"radius as text",
         "{" + floor + ", " + spawns + R"(, "deathZone": {"center": [0, 0, 0], "radius": "big"}})",
         "field 'deathZone.radius' must be a finite number"},
        {"unknown breakable kind",
         with(R"(, "breakables": [{"kind": "vase", "center": [0, 1, 0], "size": [1, 1, 1]}])"),
         "field 'breakables[0].kind' must be barrel, crate, metalBox or treasureCase"},
        {"unknown drop",
         with(R"(, "breakables": [{"kind": "crate", "center": [0, 1, 0], "size": [1, 1, 1],
                                   "drop": "gold"}])"),
         "field 'breakables[0].drop' must be damage, hp or damage_hp"},
        {"shrink start as text",
         "{" + floor + ", " + spawns +
             R"(, "deathZone": {"center": [0, 0, 0], "radius": 5, "startWithBattle": "yes"}})",
         "field 'deathZone.startWithBattle' must be true or false"},
        {"spawn point of two numbers",
         "{" + floor + R"(, "spawnPoints": [[[0, 0]]], )" + zone + "}",
         "field 'spawnPoints[0][0]' must be an array of 3 numbers"},
    };
    for (const BadArena& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases are parsed under the name bad.json, so without clearing, the error logged for
        // one case would satisfy the log check of the next.
        world.log().Clear();
        auto result = ArenaLayout::Parse(c.text, "bad.json");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Map layout 'bad.json': "));
    }
    // Shows that the shared pieces are valid by themselves, so the failures above come from the
    // spoiled parts, and that breakables may be left out.
    auto good = ArenaLayout::Parse(with(""), "good.json");
    ASSERT_TRUE(good) << good.error;
    EXPECT_TRUE(good.layout->breakables.empty());
    EXPECT_EQ(good.layout->deathZone.radius, 5);

    auto missing = ArenaLayout::Load(MapFile("no_such_map.json"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace Glimmets::PvP
