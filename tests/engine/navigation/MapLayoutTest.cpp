/*
 * Checks the way from a JSON map file to a playable scene. MapLayout turns text into a layout or
 * an error, BuildMap turns the layout into objects under one root, and static Physics and NavMesh
 * queries then show what was built. Those queries take no world argument, so a TestWorld is set up
 * before a map is built or queried. Nav mesh obstacles that appear or are switched off are checked
 * only after a frame has run. The last test feeds in broken layouts and confirms that the map
 * already standing survives them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/map/MapBuilder.h"
#include "engine/map/MapLayout.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::MapFile;
using testing::Near;

TEST(MapLayoutTest, TheTestMapLoadsAndBuildsIntoCollidersAndANavMesh) {
    testing::TestWorld world;
    auto result = MapLayout::Load(MapFile("test_arena.json"));
    // A failed load has to end the test here, because the next line dereferences the layout.
    ASSERT_TRUE(result) << result.error;
    const MapLayout& layout = *result.layout;
    EXPECT_EQ(layout.name, "TestArena");
    EXPECT_EQ(layout.floorSize, Vector2(12, 12));
    // The sizes are asserted rather than expected, since the lines below index into these lists.
    ASSERT_EQ(layout.walls.size(), 1u);
    ASSERT_EQ(layout.breakables.size(), 1u);
    EXPECT_EQ(layout.breakables[0].kind, "crate");
    ASSERT_EQ(layout.spawnPoints.size(), 2u);
    EXPECT_EQ(layout.spawnPoints[1][1], Vector3(3, 0, 5));
    EXPECT_EQ(layout.deathZoneRadius, 8);

    MapObjects map = BuildMap(world.scene(), layout);
    ASSERT_EQ(map.walls.size(), 1u);
    ASSERT_EQ(map.breakables.size(), 1u);
    EXPECT_EQ(map.breakables[0]->name(), "crate 0");
    EXPECT_EQ(map.floor->layer(), LayerMask::NameToLayer("Ground"));
    EXPECT_TRUE(map.breakables[0]->GetComponent<NavMeshObstacle>()->carving());

    // Colliders: the floor's top is at 0, the wall and the crate stop rays on their layers.
    auto down = Physics::Raycast({-4, 5, -4}, {0, -1, 0});
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(&down->collider->gameObject(), map.floor);
    EXPECT_TRUE(Near(down->point, {-4, 0, -4}));
    // The ray starts at z = -5 and is expected to travel 4.5, which puts the wall's near face at z
    // = -0.5. The mask lets only the wall layer answer.
    auto wall = Physics::Raycast({0, 1, -5}, {0, 0, 1}, 100, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(wall.has_value());
    EXPECT_NEAR(wall->distance, 4.5f, 1e-3f);
    auto crate = Physics::Raycast({4, 0.5f, -5}, {0, 0, 1}, 100, LayerMask::GetMask({"Breakable"}));
    ASSERT_TRUE(crate.has_value());
    EXPECT_EQ(&crate->collider->gameObject(), map.breakables[0]);

    // The nav mesh: open floor and spawn points on it, the wall and (after a frame) the crate cut.
    world.Frame();
    // A radius of 0.1 accepts a spawn point only if the mesh lies practically under it, so a point
    // snapped in from the edge of a hole would fail.
    for (const auto& team : layout.spawnPoints)
        for (const Vector3& point : team)
            EXPECT_TRUE(NavMesh::SamplePosition(point, 0.1f).has_value());
    // The wall's face is 0.5 from this point and the mesh keeps a further distance from walls, so
    // a search of 0.5 ends before it reaches any mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 3}, 0.5f).has_value());

    // A broken crate stops blocking paths.
    map.breakables[0]->GetComponent<NavMeshObstacle>()->SetEnabled(false);
    world.Frame();
    // This is the same query that failed before the obstacle was switched off, so only the closed
    // hole can explain the different answer.
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 3}, 0.5f).has_value());

    // Unloading the map (destroying its root) takes its colliders and its mesh away.
    DestroyImmediate(map.root);
    // This ray hit the floor earlier. No frame runs after the root is destroyed, so the collider
    // and the mesh must be gone at once.
    EXPECT_FALSE(Physics::Raycast({-4, 5, -4}, {0, -1, 0}).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, -4}, 1).has_value());
}

TEST(MapLayoutTest, TheFullMapIsAnArenaForTenWithItsSpawnPointsFree) {
    testing::TestWorld world;
    auto result = MapLayout::Load(MapFile("arena.json"));
    ASSERT_TRUE(result) << result.error;
    const MapLayout& layout = *result.layout;
    EXPECT_EQ(layout.floorSize, Vector2(40, 40));
    // Walls and breakables have lower bounds, so the map may gain more of them without failing
    // here. The floor size and the spawn counts are exact.
    EXPECT_GE(layout.walls.size(), 24u);
    EXPECT_GE(layout.breakables.size(), 8u);
    ASSERT_EQ(layout.spawnPoints.size(), 2u);
    EXPECT_EQ(layout.spawnPoints[0].size(), 10u);
    EXPECT_EQ(layout.spawnPoints[1].size(), 5u);

    BuildMap(world.scene(), layout);
    // The frame lets the breakables cut their holes first. Without it a spawn point inside such a
    // hole could still find mesh and pass.
    world.Frame();
    const int blocking = LayerMask::GetMask({"Wall", "Breakable"});
    for (const auto& team : layout.spawnPoints) {
        for (const Vector3& point : team) {
            SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.z));
            EXPECT_TRUE(NavMesh::SamplePosition(point, 0.1f).has_value());
            // For a point at height 0 the sphere covers y from 0.4 to 1.6, about the body of a
            // standing character. The ground layer is not in the mask, so the floor cannot count
            // as blocking.
            EXPECT_FALSE(Physics::CheckSphere(point + Vector3(0, 1, 0), 0.6f, blocking));
            // The distance is taken in three dimensions, so a height difference between the point
            // and the zone's centre counts too.
            EXPECT_LE(glm::distance(point, layout.deathZoneCenter), layout.deathZoneRadius);
        }
    }
}

// One faulty text and a fragment of the error it must produce. The pointers own nothing, so
// strings passed in through c_str() must outlive the table.
struct BadLayout {
    const char* name;
    const char* text;
    const char* error;
};

TEST(MapLayoutTest, ABadLayoutDoesNotLoadAndNamesTheFieldLeavingTheSceneAsItWas) {
    testing::TestWorld world;
    BuildMap(world.scene(), *MapLayout::Load(MapFile("test_arena.json")).layout);
    // Counted after the good map is built, so that a root added or removed by a failed parse shows
    // up in the comparison at the end.
    const int roots = world.scene().rootCount();

    const std::string floor = R"("floor": {"center": [0, 0, 0], "size": [10, 10]})";
    const std::string spawns = R"("spawnPoints": [[[0, 0, 0]]])";
    const std::string zone = R"("deathZone": {"center": [0, 0, 0], "radius": 5})";
    // Wraps the three required fields and one optional extra into an object. An empty extra adds
    // no comma, so with("") gives the smallest layout that loads, which the check after the loop
    // relies on.
    auto with = [&](const std::string& extra) {
        return "{" + floor + ", " + spawns + ", " + zone + (extra.empty() ? "" : ", " + extra) +
               "}";
    };
    const std::string missingSize =
        R"({"floor": {"center": [0, 0, 0]}, )" + spawns + ", " + zone + "}";
    const std::string noZone = "{" + floor + ", " + spawns + "}";
    // The first wall is valid and the second has -2 as its middle size, so the error must name
    // walls[1].size[1], counting from zero.
    const std::string wallSize = with(
        R"("walls": [{"center": [0, 1, 0], "size": [1, 2, 1]}, {"center": [0, 1, 0], "size": [1, -2, 1]}])");
    const std::string crateKind =
        with(R"("breakables": [{"center": [0, 1, 0], "size": [1, 1, 1]}])");
    // The first team has a point and the second has none, which shows that the check reaches every
    // team and not just the first.
    const std::string emptyTeam =
        R"({)" + floor + R"(, "spawnPoints": [[[0, 0, 0]], []], )" + zone + "}";
    const std::string textRadius =
        "{" + floor + ", " + spawns + R"(, "deathZone": {"center": [0, 0, 0], "radius": "big"}})";
    const std::string shortPoint = R"({)" + floor + R"(, "spawnPoints": [[[0, 0]]], )" + zone + "}";
    const std::string cell = with(R"("navMesh": {"cellSize": 0})");
    // 1e999 is beyond the largest double, about 1.8e308, so the text is refused as JSON. The 1e300
    // below parses as a double but exceeds the largest float, about 3.4e38, so there the field is
    // blamed instead.
    const std::string overflow = with(R"("walls": [{"center": [0, 1, 0], "size": [1, 2, 1e999]}])");
    const std::string huge = with(R"("walls": [{"center": [0, 1, 0], "size": [1, 2, 1e300]}])");
    const BadLayout cases[] = {
        {"not JSON", "{ \"floor\": ", "is not valid JSON"},
        {"not an object", "[1, 2]", "field '(top level)' must be an object"},
        {"no floor size", missingSize.c_str(), "missing field 'floor.size'"},
        {"no death zone", noZone.c_str(), "missing field 'deathZone'"},
        {"negative wall", wallSize.c_str(), "field 'walls[1].size[1]' must be positive"},
        {"breakable without kind", crateKind.c_str(), "missing field 'breakables[0].kind'"},
        {"empty team list", emptyTeam.c_str(), "field 'spawnPoints[1]' must not be empty"},
        {"radius as text", textRadius.c_str(), "field 'deathZone.radius' must be a finite number"},
        {"spawn point of two numbers", shortPoint.c_str(),
         "field 'spawnPoints[0][0]' must be an array of 3 numbers"},
        {"zero cell size", cell.c_str(), "field 'navMesh.cellSize' must be positive"},
        {"number beyond a double", overflow.c_str(), "is not valid JSON"},
        {"number beyond a float", huge.c_str(), "field 'walls[0].size[2]' must be a finite number"},
    };
    for (const BadLayout& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, a message logged by an earlier case could satisfy the log checks of
        // this one.
        world.log().Clear();
        auto result = MapLayout::Parse(c.text, "bad.json");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Map layout 'bad.json': "));
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, c.error));
    }
    // The shared fields load when nothing faulty is added, so the failures above come from the
    // fault in each text.
    EXPECT_TRUE(MapLayout::Parse(with(""), "good.json"));

    // A file that cannot be read comes back as a failed result with its own message, just as a
    // parse error does.
    auto missing = MapLayout::Load(MapFile("no_such_map.json"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);

    // The map already built is untouched.
    EXPECT_EQ(world.scene().rootCount(), roots);
    EXPECT_TRUE(NavMesh::SamplePosition({-4, 0, -4}, 0.1f).has_value());
    EXPECT_TRUE(Physics::Raycast({-4, 5, -4}, {0, -1, 0}).has_value());
}

}  // namespace
}  // namespace engine
