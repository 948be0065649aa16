/*
 * Checks the vector helpers, above all the small thresholds that decide when a vector counts as
 * zero or two vectors as equal, and the sign of angles. Many results are compared exactly; Near or
 * a tolerance is used where rounding can show.
 */
#include "engine/math/Vectors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using testing::Near;

TEST(VectorsTest, NormalisingCutsLengthsUpTo1e5ToZero) {
    struct Case {
        float length;
        bool zero;
    };
    // The two middle lengths lie just on either side of the 1e-5 limit. Below it the result is
    // exactly zero, not a tiny vector scaled up.
    const Case cases[] = {{0.0f, true}, {0.9e-5f, true}, {1.1e-5f, false}, {3.0f, false}};
    for (const Case& c : cases) {
        const Vector3 v3 = Vec::Normalized(Vector3(0.0f, c.length, 0.0f));
        const Vector2 v2 = Vec::Normalized(Vector2(c.length, 0.0f));
        EXPECT_EQ(v3, c.zero ? Vector3(0.0f) : Vector3(0.0f, 1.0f, 0.0f)) << c.length;
        EXPECT_EQ(v2, c.zero ? Vector2(0.0f) : Vector2(1.0f, 0.0f)) << c.length;
    }
}

TEST(VectorsTest, EqualityIsSquaredDistanceBelow1e10) {
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // The squared offsets are summed: three times 0.36e-10 is 1.08e-10, over the limit, while two
    // times 0.25e-10 is 0.5e-10, under it.
    const Case cases[] = {{{0.9e-5f, 0.0f, 0.0f}, true},
                          {{1.1e-5f, 0.0f, 0.0f}, false},
                          {{0.6e-5f, 0.6e-5f, 0.6e-5f}, false},  // each axis small, sum not
                          {{0.5e-5f, 0.5e-5f, 0.0f}, true}};
    // The base is kept below 1 so that adding offsets near 1e-5 is not lost to float rounding.
    const Vector3 base(0.25f, 0.5f, 0.125f);
    for (const Case& c : cases) {
        EXPECT_EQ(Vec::ApproximatelyEqual(base, base + c.offset), c.equal) << c.offset.x;
    }
}

TEST(VectorsTest, AngleIsInDegreesGuardedAndClamped) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f},
        {{1, 0, 0}, {-1, 0, 0}, 180.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f},
        {{0, 0, 0}, {1, 0, 0}, 0.0f},
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.0f},  // below the 1e-15 guard
        // Parallel vectors whose cosine rounds to just above 1 must give 0, not NaN.
        {{0.1f, 0.4f, 0.7f}, Vector3(0.1f, 0.4f, 0.7f) * 1.4f, 0.0f},
        {{0.6f, 1.9f, 0.7f}, Vector3(0.6f, 1.9f, 0.7f) * 2.1f, 0.0f},
    };
    for (const Case& c : cases) {
        const float angle = Vec::Angle(c.from, c.to);
        ASSERT_FALSE(std::isnan(angle));
        // The tolerance is wide because the arc cosine is steep near 1: a cosine one float step
        // below 1 already gives about 0.02 degrees.
        EXPECT_NEAR(angle, c.degrees, 0.05f) << c.from.x << "," << c.to.x;
    }
    // The unsigned angle ignores the direction of the turn, so this clockwise quarter is still
    // +90.
    EXPECT_NEAR(Vec::Angle(Vector2(1, 0), Vector2(0, -1)), 90.0f, 1e-4f);
}

TEST(VectorsTest, SignedAnglesFollowTheLeftHandedTurn) {
    // Forward toward right is a positive turn about up.
    EXPECT_NEAR(Vec::SignedAngle(Vec::Forward, Vec::Right, Vec::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vec::Right, Vec::Forward, Vec::Up), -90.0f, 1e-4f);
    // In two dimensions the turn from x toward y is the positive one.
    EXPECT_NEAR(Vec::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vector2(0, 1), Vector2(1, 0)), -90.0f, 1e-4f);
}

TEST(VectorsTest, ReflectProjectAndFlatten) {
    // Reflection subtracts twice the part along the normal: the dot product is -1, so y goes from
    // -1 to 1.
    EXPECT_EQ(Vec::Reflect(Vector3(1, -1, 0), Vector3(0, 1, 0)), Vector3(1, 1, 0));
    EXPECT_EQ(Vec::Reflect(Vector2(2, 3), Vector2(-1, 0)), Vector2(-2, 3));
    // The length of the target vector must cancel out: 15 / 25 * 5 = 3. A zero target gives zero
    // in the next line, where that division would fail.
    EXPECT_EQ(Vec::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vec::Project(Vector3(2, 3, 4), Vector3(0.0f)), Vector3(0.0f));
    EXPECT_EQ(Vec::ProjectOnPlane(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(2, 0, 4));
    EXPECT_EQ(Vec::Flatten(Vector3(2, 3, 4)), Vector3(2, 0, 4));
}

TEST(VectorsTest, StepsAndLimitsNeverOvershoot) {
    EXPECT_EQ(Vec::MoveTowards(Vector3(0.0f), Vector3(0, 0, 2), 0.5f), Vector3(0, 0, 0.5f));
    EXPECT_EQ(Vec::MoveTowards(Vector3(0.0f), Vector3(0, 0, 2), 5.0f), Vector3(0, 0, 2));
    // The length is 5, so halving both components brings it to 2.5 and keeps the direction. A
    // limit above the length changes nothing.
    EXPECT_TRUE(Near(Vec::ClampMagnitude(Vector2(3, 4), 2.5f), Vector2(1.5f, 2.0f)));
    EXPECT_EQ(Vec::ClampMagnitude(Vector2(3, 4), 6.0f), Vector2(3, 4));
    EXPECT_EQ(Vec::Lerp(Vector3(0.0f), Vector3(2.0f), 2.0f), Vector3(2.0f));
    EXPECT_EQ(Vec::LerpUnclamped(Vector3(0.0f), Vector3(2.0f), 2.0f), Vector3(4.0f));
}

}  // namespace
}  // namespace engine
