/*
 * Checks planes, rays, bounds and rectangles, mostly at their edges: rays that miss or start on a
 * plane, points on a face, and boxes that just touch. Plane cases go through Ray, which normalises
 * its direction, so the entry values are true distances.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using testing::Near;

TEST(GeometryTest, PlaneRaycastHitsOnlyInFrontOfTheOrigin) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float enter;
    };
    // The slanted direction has length 5 and falls 3 of it, so a drop of 3 takes a distance of 5.
    // A plane behind the origin is a miss but still reports its negative distance.
    const Case cases[] = {
        {"down onto the plane", {1, 5, 2}, {0, -2, 0}, true, 5.0f},
        {"slanted", {0, 3, 0}, {4, -3, 0}, true, 5.0f},
        {"from the back side", {0, -5, 0}, {0, 1, 0}, true, 5.0f},
        {"parallel", {0, 5, 0}, {1, 0, 0}, false, 0.0f},
        {"zero direction", {0, 5, 0}, {0, 0, 0}, false, 0.0f},
        {"plane behind", {0, 5, 0}, {0, 1, 0}, false, -5.0f},
        {"starting on the plane", {3, 0, 0}, {0, -1, 0}, false, 0.0f},
    };
    // The normal is deliberately not of unit length; the plane is y = 0 through any of its points.
    const Plane ground(Vector3(0, 2, 0), Vector3(7, 0, -3));
    for (const Case& c : cases) {
        // The odd starting value shows that a miss also writes the distance.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
    }
}

TEST(GeometryTest, PlaneFromThreePointsAndSignedDistance) {
    // The order of the points decides which way the normal faces: (0, 0, 1) × (1, 0, 0) points up,
    // and swapping the last two would turn it down.
    const Plane plane(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(plane.normal(), Vector3(0, 1, 0)));
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(5, -1, 5)), -2.0f);

    // Points on one line span no plane, so even a ray straight down finds nothing.
    const Plane collinear(Vector3(0, 0, 0), Vector3(1, 1, 1), Vector3(2, 2, 2));
    float enter = 0.0f;
    EXPECT_FALSE(collinear.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -1, 0)), enter));
}

TEST(GeometryTest, RayDirectionIsNormalised) {
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 4));
    EXPECT_TRUE(Near(ray.direction(), Vector3(0, 0, 1)));
    // Had the direction kept its length of 4, this point would lie at z = 10.
    EXPECT_TRUE(Near(ray.GetPoint(2.5f), Vector3(1, 0, 2.5f)));
}

TEST(GeometryTest, BoundsGrowAndIncludeTheirFaces) {
    Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains(Vector3(1, -1, 1)));
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));

    // Only the upper x face moves, from 1 to 3, which shifts the centre to x = 1.
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(box.min(), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(box.max(), Vector3(3, 1, 1)));
    EXPECT_TRUE(Near(box.center(), Vector3(1, 0, 0)));

    box.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(box.max(), Vector3(3, 5.5f, 1)));

    // This box starts at x = 3, exactly on the other's face, and the next one starts at 3.5.
    const Bounds touching(Vector3(4, 0, 0), Vector3(2, 2, 2));
    const Bounds apart(Vector3(4.5f, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Intersects(touching));
    EXPECT_FALSE(box.Intersects(apart));
}

TEST(GeometryTest, RectContainsItsMinEdgesButNotItsMaxEdges) {
    // Spans x from 1 to 5 and y from 2 to 4. With the upper edges left out, rectangles side by
    // side share no point.
    const Rect rect(1, 2, 4, 2);
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.yMax(), 4.0f);
    EXPECT_EQ(rect.center(), Vector2(3, 3));
    EXPECT_EQ(rect.size(), Vector2(4, 2));
    EXPECT_TRUE(rect.Contains(Vector2(1, 2)));
    EXPECT_TRUE(rect.Contains(Vector2(4.99f, 3.99f)));
    EXPECT_FALSE(rect.Contains(Vector2(5, 3)));
    EXPECT_FALSE(rect.Contains(Vector2(3, 4)));
}

}  // namespace
}  // namespace engine
