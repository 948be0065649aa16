/*
 * Checks the geometry of the aiming indicators against walls and map bounds: straight line,
 * bouncing line, throwing arc and cone, plus the helper for angles and free spots. Each test
 * creates an indicator at the origin, gives it an aim and a range, and reads back the points or
 * mesh it produced. Walls are added partway through some tests, so the same indicator is measured
 * first in the open and then blocked. Expected points follow from a wall's near face, which is its
 * centre less half its depth.
 */
#include <gtest/gtest.h>

#include "skills/indicators/FovTelemetry.h"
#include "skills/indicators/ReflectTelemetry.h"
#include "skills/indicators/StraightTelemetry.h"
#include "skills/indicators/TrajectoryTelemetry.h"
#include "skills/indicators/VectorTransformHelper.h"
#include "tests/skills/support/SkillWorld.h"

namespace Glimmets::PvP::testing {
namespace {

// Within the collision world's contact margin.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.02) << "x";
    EXPECT_NEAR(actual.y, expected.y, 0.02) << "y";
    EXPECT_NEAR(actual.z, expected.z, 0.02) << "z";
}

// Indicators at the origin, the battle camera looking along +z.
class IndicatorTest : public ::testing::Test {
protected:
    // The drawing height is set before Init. A map size of zero, the default, means that landing
    // points are not clamped, as the end of the arc test shows.
    template <class T>
    T& Make(bool rangeChangeable = false, engine::Vector3 mapSize = engine::Vector3(0.0f)) {
        auto& object = w.world.Create("indicator");
        auto& indicator = object.AddComponent<T>();
        indicator.TelemetryHeight = 0.2f;
        indicator.Init(kWallMask, rangeChangeable, mapSize);
        return indicator;
    }
    // Attaches the line that the indicator draws into. It has to be there before SetTelemetry in
    // tests that read line positions; a straight indicator works out its end point without one.
    template <class T>
    engine::LineRenderer& WithLine(T& indicator) {
        auto& line = indicator.gameObject().template AddComponent<engine::LineRenderer>();
        indicator.Telemetry = &line;
        return line;
    }

    SkillWorld w;
};

TEST_F(IndicatorTest, AStraightLineEndsAtTheWallAtItsHeightOrAtItsRange) {
    auto& line = Make<StraightTelemetry>();
    WithLine(line);
    line.SetTelemetry({0, 1}, 8);
    ExpectNear(line.targetPos, {0, 0.2f, 8});

    // With a changeable range the aim's length scales the reach: 0.5 * 8 = 4. No line is attached
    // here, only the computed end is read.
    auto& changeable = Make<StraightTelemetry>(true);
    changeable.SetTelemetry({0, 0.5f}, 8);
    ExpectNear(changeable.targetPos, {0, 0.2f, 4});

    // The near face is at 3.25 - 0.25 = 3, where the line must now end instead of at 8.
    w.AddWall({0, 0.5f, 3.25f}, {4, 1, 0.5f});
    line.SetTelemetry({0, 1}, 8);
    ExpectNear(line.targetPos, {0, 0.2f, 3});
}

TEST_F(IndicatorTest, ABouncingLineBouncesOneUnitInFrontOfTheWallAndStaysLevel) {
    auto& indicator = Make<ReflectTelemetry>();
    auto& line = WithLine(indicator);
    indicator.SetTelemetry({0, 1}, 8);
    ASSERT_EQ(line.positionCount(), 4);
    // With nothing to bounce off, the remaining points collapse onto the end of the range, so the
    // count stays 4 in both cases.
    for (int i = 1; i < 4; ++i)
        ExpectNear(line.GetPosition(i), {0, 0.2f, 8});

    // A low wall: only a ray level with the ground at the drawing height meets it.
    w.AddWall({0, 0.125f, 3.25f}, {4, 0.25f, 0.5f});
    indicator.SetTelemetry({0, 1}, 8);
    ASSERT_EQ(line.positionCount(), 4);
    ExpectNear(line.GetPosition(0), {0, 0.2f, 0});
    ExpectNear(line.GetPosition(1), {0, 0.2f, 2});
    // The wall's face is at 3 and the bounce at 2, which uses 2 of the 8 units; the other 6 run
    // back to 2 - 6 = -4.
    ExpectNear(line.GetPosition(2), {0, 0.2f, -4});
    ExpectNear(line.GetPosition(3), {0, 0.2f, -4});
}

TEST_F(IndicatorTest, TheLandingMarkerStaysInsideTheMapWhileTheApexFollowsTheAim) {
    // The map reaches 11 on z, so an aim of 20 lands at 11. The control point keeps half of the
    // unclamped aim, z 10.
    auto& arc = Make<TrajectoryTelemetry>(false, {11, 0, 11});
    auto& line = WithLine(arc);
    auto& marker = w.world.Create("marker");
    arc._targetPosSprite = &marker;
    arc.SetTelemetry({0, 1}, 20);
    ExpectNear(marker.transform().position(), {0, 0.15f, 11});
    // 51 points make 50 segments, so index 25 is exactly halfway: y is 10.35 / 4 = 2.5875 and z is
    // 31 / 4 = 7.75.
    ASSERT_EQ(line.positionCount(), 51);
    ExpectNear(line.GetPosition(0), {0, 0.2f, 0});
    // Halfway along a quadratic Bezier: (P0 + 2 P1 + P2) / 4 with P1 = (0, 5, 10).
    ExpectNear(line.GetPosition(25), {0, (0.2f + 10 + 0.15f) / 4, (0 + 20 + 11) / 4.0f});
    ExpectNear(line.GetPosition(50), {0, 0.15f, 11});

    auto& unclamped = Make<TrajectoryTelemetry>();
    EXPECT_FLOAT_EQ(unclamped.LandingPoint({0, 0, 20}).z, 20);
}

TEST_F(IndicatorTest, TheDefaultConeHas61RaysEachCutAtTheFirstWall) {
    auto& cone = Make<FovTelemetry>();
    const auto angles = cone.RayAngles();
    ASSERT_EQ(angles.size(), 61u);
    EXPECT_FLOAT_EQ(angles.front(), -15);
    EXPECT_FLOAT_EQ(angles.back(), 15);

    // The wall is 20 wide, so even the outermost rays meet its face at z 3 before their range of
    // 8.
    w.AddWall({0, 0.5f, 3.25f}, {20, 1, 0.5f});
    cone.OnValueChanged({0, 1}, 8);
    w.world.Frames(2);
    ASSERT_NE(cone.Mesh(), nullptr);
    const auto& vertices = cone.Mesh()->vertices();
    // One apex plus 61 ray ends gives 62 vertices and 60 triangles. Ray ends start at index 1, so
    // index 31 is the middle ray at 0 degrees, while index 1 is the ray at -15 degrees, 3 / cos 15
    // = 3.106 long.
    ASSERT_EQ(vertices.size(), 62u);
    ExpectNear(vertices[31], {0, 0, 3});
    EXPECT_NEAR(engine::Vec::Magnitude(vertices[1]), 3 / std::cos(15 * engine::Mathf::Deg2Rad),
                1e-3);
    EXPECT_EQ(cone.Mesh()->triangles().size(), 3u * 60);

    // A zero aim hides the cone at once, with no frame run in between.
    cone.OnValueChanged({0, 0}, 8);
    EXPECT_FALSE(cone.ConeObject()->activeSelf());
}

TEST(VectorTransformHelperTest, AnglesAndFreeSpots) {
    // Angles are measured in the xy plane and wrapped into positive values, so straight down is
    // 270 and not -90. A zero vector gives 0.
    EXPECT_FLOAT_EQ(VectorTransformHelper::GetAngleFromVectorFloat({0, -1, 0}), 270);
    EXPECT_FLOAT_EQ(VectorTransformHelper::GetAngleFromVectorFloat({0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(VectorTransformHelper::GetAngleFromVectorFloat({-1, 0, 0}), 180);

    SkillWorld w;
    const engine::Vector3 node(0, 0.5f, 0);
    // The block covers 3 units to each side of the node. A search distance of 2 stays inside it,
    // so the node comes back unchanged; at 4 a sphere of radius 0.5 reaches in only to 3.5 and is
    // clear.
    w.AddWall({0, 0.5f, 0}, {6, 1, 6});
    EXPECT_EQ(VectorTransformHelper::ReCalculateLastPathNode(node, 0.5f, 2, kWallMask), node);
    const engine::Vector3 free =
        VectorTransformHelper::ReCalculateLastPathNode(node, 0.5f, 4, kWallMask);
    ExpectNear(free, {4, 0.5f, 0});
}

}  // namespace
}  // namespace Glimmets::PvP::testing
