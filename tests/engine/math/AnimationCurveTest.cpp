/*
 * Checks curve evaluation at the keys, between them and outside their range, and the curves made
 * by the factories. Keys are written as time, value, incoming slope and outgoing slope, and a
 * segment uses the outgoing slope of its left key with the incoming slope of its right one.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesKeysHermiteSegmentsAndHoldsOutsideTheRange) {
    // Keys given out of order; the middle one rises with slope 2 on both sides.
    const AnimationCurve curve(
        {{2.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 2.0f, 2.0f}});
    struct Case {
        float time;
        float value;
    };
    // Halfway through a segment of length 1 the value is the mean of the ends plus an eighth of
    // the slope difference: 1.5 + (0 - 2) / 8 = 1.25, and 2 + (2 - 0) / 8 = 2.25.
    const Case cases[] = {
        {0.0f, 0.0f},
        {1.0f, 3.0f},
        {2.0f, 1.0f},  // at the keys
        {-5.0f, 0.0f},
        {9.0f, 1.0f},  // clamped outside
        {0.5f, 1.25f},
        {1.5f, 2.25f},                                    // mid-segment Hermite values
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},  // NaN reads the first key
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
    // The key at time 2 was given first, so this shows that the keys are stored in time order.
    EXPECT_FLOAT_EQ(curve.keys().front().time, 0.0f);
}

TEST(AnimationCurveTest, FactoriesAndDegenerateCurves) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 5.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Flat slopes at both ends give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);

    // Equal times leave no span to interpolate over, so one key with the first value remains.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 8.0f).keys().size(), 1u);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1.0f, 4.0f, 1.0f, 8.0f).Evaluate(3.0f), 4.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);

    // An infinite slope makes a step: the left value holds until the next key's time is reached.
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, step}, {1.0f, 5.0f, step, 0.0f}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

}  // namespace
}  // namespace engine
