/*
 * Gives the math tests tolerant comparisons for vectors and rotations, with readable values when
 * they fail. Near is the base: ExpectNear wraps it in an expectation, and SameRotation applies it
 * to rotated axes. The printers feed the failure texts through PrintToString.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <type_traits>

#include "engine/math/MathTypes.h"

namespace glm {

// Readable failure messages for vectors and quaternions.
template <length_t N>
void PrintTo(const vec<N, float, defaultp>& v, std::ostream* os) {
    *os << "(";
    for (length_t i = 0; i < N; ++i) {
        *os << (i ? ", " : "") << v[i];
    }
    *os << ")";
}

// Has to sit in the glm namespace, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const quat& q, std::ostream* os) {
    *os << "quat(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
}

}  // namespace glm

namespace engine::testing {

// The size is deduced from the first argument alone when the second is a braced list.
template <glm::length_t N>
::testing::AssertionResult Near(const glm::vec<N, float, glm::defaultp>& actual,
                                const glm::vec<N, float, glm::defaultp>& expected,
                                float tolerance = 1e-5f) {
    for (glm::length_t i = 0; i < N; ++i) {
        // Written as a negated "within" test so that a NaN component fails; a plain "greater than"
        // would let it pass.
        if (!(std::abs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
                   << ::testing::PrintToString(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// Each component of actual within tolerance of expected's (expected may be a braced list).
template <glm::length_t N>
void ExpectNear(const glm::vec<N, float, glm::defaultp>& actual,
                const std::type_identity_t<glm::vec<N, float, glm::defaultp>>& expected,
                float tolerance = 1e-4f) {
    EXPECT_TRUE(Near(actual, expected, tolerance));
}

// The same rotation (q and -q are the same): both turn the three axes alike.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-4f) {
    // Comparing where the axes land avoids the sign problem of comparing components, and three
    // axes determine the rotation fully.
    for (const Vector3& axis : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
        if (!Near(actual * axis, expected * axis, tolerance)) {
            return ::testing::AssertionFailure()
                   << ::testing::PrintToString(actual) << " is not the rotation "
                   << ::testing::PrintToString(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
