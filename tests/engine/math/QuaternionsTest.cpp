/*
 * Fixes the rotation conventions: Euler order, turning direction, the form in which angles are
 * read back, and the fallbacks for zero or parallel vectors. Expected rotations are mostly written
 * with Euler, so the first test, which checks Euler against plain vectors, carries the others.
 * Rotations are compared by their effect on the axes, because q and -q mean the same turn.
 */
#include "engine/math/Quaternions.h"

#include <gtest/gtest.h>

#include "engine/math/Vectors.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(QuaternionsTest, EulerTurnsTheAxesLeftHandedZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Single turns fix the direction of each axis, and the paired ones fix the order. With yaw
    // before roll, right would go to back and the roll about z would leave it there, instead of
    // ending at up.
    const Case cases[] = {
        {{0, 90, 0}, Vec::Forward, Vec::Right},   // yaw: forward to right
        {{0, 180, 0}, Vec::Forward, {0, 0, -1}},  // yaw 180 faces back
        {{0, 90, 0}, Vec::Right, {0, 0, -1}},     // yaw: right to back
        {{90, 0, 0}, Vec::Forward, {0, -1, 0}},   // pitch 90 looks down
        {{0, 0, 90}, Vec::Right, Vec::Up},        // roll: right to up
        {{0, 90, 90}, Vec::Right, Vec::Up},       // z before y: roll to up, yaw keeps it
        {{90, 90, 0}, Vec::Up, Vec::Right},       // x before y: up to forward, then right
        {{90, 0, 90}, Vec::Right, {0, 0, 1}},     // z before x: right to up, then forward
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quat::Euler(c.euler) * c.input, c.expected))
            << ::testing::PrintToString(c.euler);
    }
}

TEST(QuaternionsTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 expected;  // the angles read back
    };
    // Several angle triples describe one rotation, so reading back gives one chosen form. At pitch
    // 90 only the difference of yaw and roll matters, giving 30 - 20 = 10; at 270 it is their sum,
    // 30 + 20 = 50.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}},
        {{0, 180, 0}, {0, 180, 0}},    {{45, 400, 0}, {45, 40, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // past the pole reads as the equivalent upright form
        {{90, 30, 0}, {90, 30, 0}},     // gimbal lock: z folded into y
        {{90, 30, 20}, {90, 10, 0}},   {{270, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quat::Euler(c.euler);
        const Vector3 angles = Quat::EulerAngles(q);
        // Zero is allowed but 360 is not, so a full turn has to read as 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
        EXPECT_TRUE(Near(angles, c.expected, 0.05f)) << ::testing::PrintToString(c.euler);
        // The angles may differ from those put in, but they must rebuild the same rotation.
        EXPECT_TRUE(SameRotation(Quat::Euler(angles), q)) << ::testing::PrintToString(c.euler);
    }
}

TEST(QuaternionsTest, LookRotationFacesForwardAndKeepsUpright) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    // Positive pitch looks down, so the forward (0, -1, 1) is pitch 45 and looking straight up is
    // -90. Neither vector needs unit length, and an up vector that is zero or parallel to forward
    // still has to give a usable rotation.
    const Case cases[] = {
        {Vec::Forward, Vec::Up, Quat::Identity()},
        {Vec::Right, Vec::Up, Quat::Euler(0, 90, 0)},
        {{0, 0, -3}, Vec::Up, Quat::Euler(0, 180, 0)},
        {{0, -1, 1}, Vec::Up, Quat::Euler(45, 0, 0)},
        {Vec::Forward, Vec::Right, Quat::Euler(0, 0, -90)},
        {{0, 0, 0}, Vec::Up, Quat::Identity()},          // zero forward
        {{0, 2, 0}, Vec::Up, Quat::Euler(-90, 0, 0)},    // up parallel to forward
        {{0, -1, 0}, {0, 0, 0}, Quat::Euler(90, 0, 0)},  // zero up
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameRotation(Quat::LookRotation(c.forward, c.up), c.expected))
            << ::testing::PrintToString(c.forward);
    }
    // Any rotation is recovered from where it sends forward and up.
    const Quaternion q = Quat::Euler(25, 140, -35);
    EXPECT_TRUE(SameRotation(Quat::LookRotation(q * Vec::Forward, q * Vec::Up), q));
}

TEST(QuaternionsTest, FromToRotationTurnsOneDirectionIntoAnother) {
    // For opposite directions the turning axis is not unique, so the test checks only where the
    // vector ends up and not which quaternion is returned.
    const Vector3 pairs[][2] = {{Vec::Forward, Vec::Right},
                                {{1, 2, 3}, {-3, 0.5f, 2}},
                                {Vec::Forward, {0, 0, -2}},  // opposite
                                {Vec::Right, {-1, 0, 0}},    // opposite along x
                                {Vec::Up, {0, 5, 0}}};
    for (const auto& [from, to] : pairs) {
        const Quaternion q = Quat::FromToRotation(from, to);
        // The pairs differ in length while a rotation keeps length, so both sides are normalised
        // before comparing.
        EXPECT_TRUE(Near(q * Vec::Normalized(from), Vec::Normalized(to), 1e-4f))
            << ::testing::PrintToString(from) << " to " << ::testing::PrintToString(to);
    }
    EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vector3(0.0f), Vec::Up), Quat::Identity()));
}

TEST(QuaternionsTest, AngleSlerpAndRotateTowards) {
    const Quaternion from = Quat::Identity();
    const Quaternion to = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(from, to), 90.0f, 1e-3f);
    // All four components are negated, which is the same rotation, so the angle must be 0 and not
    // 360.
    EXPECT_NEAR(Quat::Angle(to, Quaternion(-to.w, -to.x, -to.y, -to.z)), 0.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0.5f), Quat::Euler(0, 45, 0)));
    // Factors outside 0..1 are held to the ends.
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, -1.0f), from));
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 10.0f), Quat::Euler(0, 10, 0)));
    // The whole turn is only 90 degrees, so a step of 120 stops at the target.
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 120.0f), to));
    // The axis has length 3 and must be normalised; the zero axis in the next line gives no turn.
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, {0, 3, 0}), to));
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vector3(0.0f)), from));
    EXPECT_TRUE(SameRotation(Quat::Inverse(to) * to, from));
}

}  // namespace
}  // namespace engine
