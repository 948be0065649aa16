/*
 * Checks paths sampled from waypoints by a Catmull-Rom spline, and single points of a quadratic
 * Bezier curve. The sampled path carries its points and length, and PointAt takes a fraction of
 * the whole path.
 */
#include "engine/math/Splines.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using testing::Near;

TEST(SplinesTest, CatmullRomStartsAtTheCurrentPositionAndPassesThroughEveryWaypoint) {
    const Vector3 start(0, 0, 0);
    const std::vector<Vector3> waypoints{{2, 0, 1}, {3, 2, -1}, {0, 1, -4}};
    const SampledPath path = SampleCatmullRom(start, waypoints);

    // Each leg adds ten samples after the start, so three waypoints give 31 points and waypoint i
    // sits at index (i + 1) * 10.
    ASSERT_EQ(path.points().size(), waypoints.size() * 10 + 1);
    EXPECT_TRUE(Near(path.points().front(), start));
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        EXPECT_TRUE(Near(path.points()[(i + 1) * 10], waypoints[i])) << i;
    }
    // The samples curve between the controls: longer than the straight legs.
    const float legs = glm::distance(start, waypoints[0]) +
                       glm::distance(waypoints[0], waypoints[1]) +
                       glm::distance(waypoints[1], waypoints[2]);
    EXPECT_GT(path.length(), legs);
    // The upper bound catches a spline that swings far away from its waypoints.
    EXPECT_LT(path.length(), legs * 1.2f);
}

TEST(SplinesTest, EvenlySpacedStraightPathIsItsOwnLengthAndWalksAtEvenSpeed) {
    // The start and waypoints are 2 apart on one line, so the fraction 0.3 of length 4 lands at z
    // = 1.2. A fraction beyond 1 stays at the end.
    const std::vector<Vector3> waypoints{{0, 0, 2}, {0, 0, 4}};
    const SampledPath path = SampleCatmullRom(Vector3(0, 0, 0), waypoints);
    EXPECT_NEAR(path.length(), 4.0f, 1e-5f);
    EXPECT_TRUE(Near(path.PointAt(0.0f), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(path.PointAt(0.3f), Vector3(0, 0, 1.2f)));
    EXPECT_TRUE(Near(path.PointAt(2.0f), Vector3(0, 0, 4)));
}

TEST(SplinesTest, PathWithoutWaypointsIsTheStartPoint) {
    // The length is zero here, so asking for the middle must still give the start and not a
    // division by zero.
    const SampledPath path = SampleCatmullRom(Vector3(1, 2, 3), {});
    ASSERT_EQ(path.points().size(), 1u);
    EXPECT_EQ(path.length(), 0.0f);
    EXPECT_TRUE(Near(path.PointAt(0.5f), Vector3(1, 2, 3)));
}

TEST(SplinesTest, QuadraticBezierRunsFromFirstToLastPulledByTheMiddle) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0);
    EXPECT_TRUE(Near(QuadraticBezier(p0, p1, p2, 0.0f), p0));
    // The weights at the middle are 1/4, 1/2 and 1/4, so y is half of 2 and the curve does not
    // reach the middle point.
    EXPECT_TRUE(Near(QuadraticBezier(p0, p1, p2, 0.5f), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(QuadraticBezier(p0, p1, p2, 1.0f), p2));
}

}  // namespace
}  // namespace engine
