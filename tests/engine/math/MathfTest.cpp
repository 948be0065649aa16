/*
 * Checks the scalar helpers where conventions differ between libraries: exact halves, negative
 * operands, angle wrapping and equal interpolation ends.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, RoundHalfToEvenSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        double expected;
    };
    // Halves go to the even side, so 0.5 drops to 0 while 1.5 rises to 2. For -0.5 a result of
    // negative zero also passes, since it compares equal to 0.
    const Case cases[] = {{0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},  {3.5, 4.0},  {-0.5, 0.0},
                          {-1.5, -2.0}, {-2.5, -2.0}, {2.49, 2.0}, {2.51, 3.0}, {-2.51, -3.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundHalfToEven(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(c.value)), static_cast<int>(c.expected))
            << c.value;
    }
}

TEST(MathfTest, FmodKeepsTheSignOfTheDividend) {
    struct Case {
        float a;
        float b;
        float expected;
    };
    // The sign of the divisor plays no part: -5.5 is -2 times 2 with -1.5 left over.
    const Case cases[] = {
        {5.5f, 2.0f, 1.5f}, {-5.5f, 2.0f, -1.5f}, {5.5f, -2.0f, 1.5f}, {-5.5f, -2.0f, -1.5f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Fmod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    }
}

TEST(MathfTest, WrappingAndAngleHelpers) {
    // Unlike Fmod, Repeat stays in the range from 0 up to the length, so -1 becomes 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value climbs to 3 and then comes back by 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    // The plain difference of -340 is wrapped to the shorter turn of 20. A half turn stays at
    // +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(1.0f, -1.0f), 135.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2Deg(-1.0f, 0.0f), -90.0f);
}

TEST(MathfTest, InterpolationClampsAndHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would mean dividing by zero, so 0 is expected instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

TEST(MathfTest, ApproximatelyIsRelativeAndSignTreatsZeroAsPositive) {
    // The gap here is about 1e-7 of the value, and in the next line about 1e-5. Next to zero a
    // relative tolerance shrinks too, so even 1e-30 counts as different.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

}  // namespace
}  // namespace engine
