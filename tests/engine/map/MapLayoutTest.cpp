/*
 * Checks that a map described in JSON is parsed into a layout, built into scene objects with
 * colliders and a nav mesh, and refused with a message naming the bad field. One small map text
 * feeds both tests: it goes through Load or Parse, then BuildMap, and the outcome is probed with
 * ray casts and nav mesh samples. A section reader handed to the parser collects the extra marks,
 * and its failures come back through the same result as the layout's own. Each test opens a
 * TestWorld first, because the build needs its scene and the error checks read its log.
 */
#include "engine/map/MapLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/map/MapBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::Near;

// A 12 x 12 floor with one wall across its middle, and a section of the game's own.
constexpr const char* kMap = R"({
  "name": "Small",
  "floor": { "center": [0, 0, 0], "size": [12, 12] },
  "walls": [ { "center": [0, 1, 0], "size": [6, 2, 1] } ],
  "navMesh": { "agentRadius": 0.4 },
  "marks": { "points": [[-4, 0, -4], [4, 0, 4]] }
})";

// Reads the "marks" section, as a game reads its own sections.
MapLayout::SectionReader ReadMarks(std::vector<Vector3>& points) {
    // The returned reader keeps a reference to the caller's vector, so that vector must outlive
    // it. Points are appended and nothing is cleared first.
    return [&points](const MapField& root) {
        for (const MapField& point : root["marks"]["points"].Items(true))
            points.push_back(point.Point());
    };
}

TEST(MapLayoutTest, AMapLoadsWithTheGameSectionsAndBuildsIntoCollidersAndANavMesh) {
    testing::TestWorld world;
    const auto file = Application::DataFolder() / "small.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << kMap;
    std::vector<Vector3> marks;
    auto result = MapLayout::Load(file, ReadMarks(marks));
    ASSERT_TRUE(result) << result.error;
    // This refers to the layout held by the result, so the result has to stay alive for as long as
    // the layout is used.
    const MapLayout& layout = *result.layout;
    EXPECT_EQ(layout.name, "Small");
    EXPECT_EQ(layout.floorSize, Vector2(12, 12));
    ASSERT_EQ(layout.walls.size(), 1u);
    EXPECT_EQ(layout.navMesh.agentRadius, 0.4f);
    EXPECT_EQ(marks, (std::vector<Vector3>{{-4, 0, -4}, {4, 0, 4}}));
    EXPECT_TRUE(MapLayout::Parse(kMap, "small.json")) << "sections nobody reads are left alone";

    const int ground = LayerMask::NameToLayer("Ground"), wall = LayerMask::NameToLayer("Wall");
    MapObjects map = BuildMap(world.scene(), layout, {ground, wall});
    ASSERT_EQ(map.walls.size(), 1u);
    EXPECT_EQ(map.floor->layer(), ground);
    EXPECT_EQ(map.walls[0]->layer(), wall);

    // The floor's top is at 0; the wall stops rays on its layer.
    auto down = Physics::Raycast({-4, 5, -4}, {0, -1, 0});
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(&down->collider->gameObject(), map.floor);
    EXPECT_TRUE(Near(down->point, {-4, 0, -4}));
    // The wall is 1 deep around z = 0, so its near face is at -0.5 and a ray from z = -5 travels
    // 4.5. The mask leaves every other layer out of the cast.
    auto across = Physics::Raycast({0, 1, -5}, {0, 0, 1}, 100, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(across.has_value());
    EXPECT_NEAR(across->distance, 4.5f, 1e-3f);

    // The nav mesh: open floor walkable, the wall cut out.
    world.Frame();
    // The marks sit at 4 from the centre on both axes, clear of the wall, which spans -3 to 3 in x
    // and -0.5 to 0.5 in z, even with the agent radius of 0.4 added.
    for (const Vector3& point : marks)
        EXPECT_TRUE(NavMesh::SamplePosition(point, 0.1f).has_value());
    // The wall's nearest faces are 0.5 from its centre and the agent radius pushes walkable ground
    // further out, so a search of 0.5 finds nothing.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value());

    // Unloading the map (destroying its root) takes its colliders and its mesh away.
    DestroyImmediate(map.root);
    EXPECT_FALSE(Physics::Raycast({-4, 5, -4}, {0, -1, 0}).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, -4}, 1).has_value());
}

// One refused text. The name labels the trace, and the error is only a part of the expected
// message, matched by substring.
struct BadLayout {
    const char* name;
    std::string text;
    const char* error;
};

TEST(MapLayoutTest, ABadLayoutDoesNotLoadAndNamesTheFieldLeavingTheSceneAsItWas) {
    testing::TestWorld world;
    // The parse result is a temporary that lives until the whole statement ends, so the layout
    // stays valid during the build.
    BuildMap(world.scene(), *MapLayout::Parse(kMap, "small.json").layout);
    // Counted after the good map is built, so any object left behind by a failed parse would
    // change the number.
    const int roots = world.scene().rootCount();

    const std::string floor = R"("floor": {"center": [0, 0, 0], "size": [10, 10]})";
    const std::string marks = R"("marks": {"points": [[0, 0, 0]]})";
    // Wraps a valid floor and valid marks around one extra piece, which must bring its own leading
    // comma. Only that piece can then be the cause of a failure.
    auto with = [&](const std::string& extra) { return "{" + floor + ", " + marks + extra + "}"; };
    // Indices in the messages count from zero: the second wall's middle size gives
    // walls[1].size[1]. The two huge numbers fail at different stages: 1e999 overflows a double
    // and is refused as JSON, while 1e300 fits a double but not a float, so the field check
    // reports it.
    const BadLayout cases[] = {
        {"not JSON", "{ \"floor\": ", "is not valid JSON"},
        {"not an object", "[1, 2]", "field '(top level)' must be an object"},
        {"no floor size", R"({"floor": {"center": [0, 0, 0]}, )" + marks + "}",
         "missing field 'floor.size'"},
        {"negative wall", with(R"(, "walls": [{"center": [0, 1, 0], "size": [1, 2, 1]},
                             {"center": [0, 1, 0], "size": [1, -2, 1]}])"),
         "field 'walls[1].size[1]' must be positive"},
        {"yaw as text",
         with(R"(, "walls": [{"center": [0, 1, 0], "size": [1, 2, 1], "yaw": "x"}])"),
         "field 'walls[0].yaw' must be a finite number"},
        {"zero cell size", with(R"(, "navMesh": {"cellSize": 0})"),
         "field 'navMesh.cellSize' must be positive"},
        {"number beyond a double",
         with(R"(, "walls": [{"center": [0, 1, 0], "size": [1, 2, 1e999]}])"), "is not valid JSON"},
        {"number beyond a float",
         with(R"(, "walls": [{"center": [0, 1, 0], "size": [1, 2, 1e300]}])"),
         "field 'walls[0].size[2]' must be a finite number"},
        {"no game section", "{" + floor + "}", "missing field 'marks'"},
        {"bad point in the game section", "{" + floor + R"(, "marks": {"points": [[0, 0]]}})",
         "field 'marks.points[0]' must be an array of 3 numbers"},
    };
    for (const BadLayout& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged by an earlier case could satisfy the log checks of this
        // one.
        world.log().Clear();
        std::vector<Vector3> points;
        auto result = MapLayout::Parse(c.text, "bad.json", ReadMarks(points));
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Map layout 'bad.json': "));
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, c.error));
    }
    std::vector<Vector3> points;
    // With nothing extra the shared pieces load, which shows that the failures above came from the
    // altered parts.
    EXPECT_TRUE(MapLayout::Parse(with(""), "good.json", ReadMarks(points)));

    auto missing = MapLayout::Load(Application::DataFolder() / "no_such_map.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);

    // The map already built is untouched.
    EXPECT_EQ(world.scene().rootCount(), roots);
    EXPECT_TRUE(NavMesh::SamplePosition({-4, 0, -4}, 0.1f).has_value());
    EXPECT_TRUE(Physics::Raycast({-4, 5, -4}, {0, -1, 0}).has_value());
}

}  // namespace
}  // namespace engine
