/*
 * Checks how a line's points are set, resized and read, and that bad indices and counts only warn.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class LineRendererTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    // Initialised from world, which must therefore stay declared above it.
    LineRenderer& line = world.Create("Aim").AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, PointsBySetCountAndIndex) {
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), Vector3(0.0f));
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(1), Vector3(1, 2, 3));
    // Shrinking keeps the leading points.
    line.SetPositionCount(2);
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
    // Replaces the whole list, count included.
    line.SetPositions({{4, 0, 0}});
    EXPECT_EQ(line.positionCount(), 1);
    EXPECT_EQ(line.GetPosition(0), Vector3(4, 0, 0));
    line.SetEnabled(false);
    EXPECT_FALSE(line.enabled());
}

TEST_F(LineRendererTest, OutOfRangeIndicesWarnAndChangeNothing) {
    line.SetPositionCount(2);
    line.SetPosition(2, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(5), Vector3(0.0f));
    line.SetPositionCount(-4);
    EXPECT_EQ(line.positionCount(), 0);
    // One warning for each bad call: two sets, one read that returns zero, and the negative count,
    // which is taken as 0.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 4);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"Aim\" has no point 2 (2 points)"));
}

}  // namespace
}  // namespace engine
