/*
 * Tests the static nav mesh queries against small floors built for the purpose. BuildFloor adds a
 * surface to the world, the mesh exists as long as that surface does, and SamplePosition and
 * CalculatePath then work on it. Queries that merely find nothing stay silent, while NaN or
 * infinite input also logs an error, so the tests count errors as well as results. A test that
 * needs a second floor destroys the first one before building it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::Near;

// One query and its expected answer. The position is left empty and not looked at when nothing
// should be found.
struct SampleCase {
    const char* name;
    Vector3 point;
    float radius;
    int mask;
    bool found;
    Vector3 position;  // expected, when found
};

TEST(NavMeshTest, SamplePositionSnapsWithinTheRadiusAndFailsOutside) {
    testing::TestWorld world;
    // A 6 x 1 wall across the middle; the mesh keeps 0.6 (the radius, in whole cells) from it
    // and from the floor's edge.
    testing::BuildFloor(world, {{{0, 1, 0}, {6, 2, 1}, 0}});
    // The mesh starts 0.5 + 0.6 = 1.1 from the wall's middle line, so from its centre a radius of
    // 0.5 fails, while from z = 0.2 a radius of 2 covers the 0.9 needed. The floor's edge at 6
    // leaves mesh up to 5.4: x = 7 is 1.6 away and snaps, x = 10 is 4.6 away and does not.
    const SampleCase cases[] = {
        {"on the floor", {-4, 0, -4}, 1, NavMesh::AllAreas, true, {-4, 0, -4}},
        {"above the floor", {-4, 2, -4}, 3, NavMesh::AllAreas, true, {-4, 0, -4}},
        {"inside the wall, small radius", {0, 0, 0}, 0.5f, NavMesh::AllAreas, false, {}},
        {"inside the wall, large radius", {0, 0, 0.2f}, 2, NavMesh::AllAreas, true, {0, 0, 1.1f}},
        {"on top of the wall", {0, 2.1f, 0}, 0.5f, NavMesh::AllAreas, false, {}},
        {"far off the floor", {10, 0, 0}, 3, NavMesh::AllAreas, false, {}},
        {"just off the floor", {7, 0, -3}, 3, NavMesh::AllAreas, true, {5.4f, 0, -3}},
        {"walkable area only", {-4, 0, -4}, 1, 1 << NavMesh::WalkableArea, true, {-4, 0, -4}},
        {"no area", {-4, 0, -4}, 1, 0, false, {}},
        {"negative radius", {-4, 0, -4}, -1, NavMesh::AllAreas, false, {}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = NavMesh::SamplePosition(c.point, c.radius, c.mask);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!c.found)
            continue;
        EXPECT_TRUE(Near(hit->position, c.position, 0.25f));
        EXPECT_EQ(hit->position.y, 0);
        // The distance includes height: the point 2 above the floor reports about 2, which is why
        // that case needs a radius of 3.
        EXPECT_NEAR(hit->distance, glm::distance(c.point, hit->position), 1e-4f);
        EXPECT_LE(hit->distance, c.radius);
        EXPECT_EQ(hit->mask, 1 << NavMesh::WalkableArea);
    }
    // Not even the negative radius or the empty mask counts as an error. They just find nothing.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

TEST(NavMeshTest, NoMeshNoSampleAndBadInputIsReported) {
    testing::TestWorld world;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 3).has_value());
    GameObject& surface = testing::BuildFloor(world);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 3).has_value());
    EXPECT_FALSE(NavMesh::SamplePosition({std::numeric_limits<float>::quiet_NaN(), 0, 0}, 3));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, std::numeric_limits<float>::infinity()));
    // One error each for the NaN point and the infinite radius. The query made before any mesh
    // existed adds none.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 2);

    // The mesh belongs to its surface: destroying the surface takes it away.
    DestroyImmediate(&surface);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 3).has_value());
}

TEST(NavMeshTest, ABadSourceIsRefusedAndTheCurrentMeshStays) {
    testing::TestWorld world;
    testing::BuildFloor(world);
    NavMeshSource bad;
    // A floor with no width cannot be built. The mesh from BuildFloor must go on answering after
    // the refusal.
    bad.floorSize = {0, 12};
    world.Create("bad").AddComponent<NavMeshSurface>(bad);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "NavMesh build: the floor must have"));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1).has_value());
}

// Adds up the straight pieces between neighbouring corners. A path with fewer than two corners has
// length 0.
float PathLength(const NavMeshPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

TEST(NavMeshTest, CalculatePathGoesAroundWallsAndEndsShortWhereTheMeshIsCut) {
    testing::TestWorld world;
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4}).status, NavMeshPathStatus::Invalid);

    GameObject& open = testing::BuildFloor(world, {{{0, 1, 0}, {6, 2, 1}, 0}});
    NavMeshPath around = NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4});
    ASSERT_EQ(around.status, NavMeshPathStatus::Complete);
    // Start and end alone would be a straight line through the wall, so a real detour needs at
    // least one corner more.
    ASSERT_GE(around.corners.size(), 3u);
    EXPECT_TRUE(Near(around.corners.front(), {0, 0, -4}, 0.25f));
    EXPECT_TRUE(Near(around.corners.back(), {0, 0, 4}, 0.25f));
    // The straight line is 8 long. Passing the wall's end at about x = 3.6 takes roughly 4.6 + 2.2
    // + 4.6 = 11.4.
    EXPECT_GT(PathLength(around), 8.5f);
    DestroyImmediate(&open);

    // A wall from edge to edge: the path stops on the near side.
    testing::BuildFloor(world, {{{0, 1, 0}, {12, 2, 1}, 0}});
    NavMeshPath cut = NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4});
    ASSERT_EQ(cut.status, NavMeshPathStatus::Partial);
    EXPECT_LT(cut.corners.back().z, 0);

    // A target far from the mesh makes the path invalid. Partial is for a target that is on the
    // mesh but cut off.
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, -4}, {30, 0, 4}).status, NavMeshPathStatus::Invalid);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
    EXPECT_EQ(
        NavMesh::CalculatePath({std::numeric_limits<float>::quiet_NaN(), 0, 0}, {0, 0, 4}).status,
        NavMeshPathStatus::Invalid);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
