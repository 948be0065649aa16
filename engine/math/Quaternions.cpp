#include "engine/math/Quaternions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"

namespace engine::Quat {

namespace {

// Rotations whose dot product exceeds this are treated as the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// Degrees wrapped into [0, 360).
float WrapDegrees(double radians) {
    const float degrees = Mathf::Repeat(static_cast<float>(radians) * Mathf::Rad2Deg, 360.0f);
    return degrees >= 360.0f ? 0.0f : degrees;
}

// Any unit vector perpendicular to the unit vector v.
Vector3 Perpendicular(const Vector3& v) {
    const Vector3 helper = std::abs(v.x) < 0.9f ? Vec::Right : Vec::Up;
    return Vec::Normalized(Vec::Cross(v, helper));
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unitAxis = Vec::Normalized(axis);
    if (unitAxis == Vector3(0.0f)) {
        return Identity();
    }
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unitAxis);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec::Up) * AngleAxis(x, Vec::Right) * AngleAxis(z, Vec::Forward);
}

Vector3 EulerAngles(const Quaternion& q) {
    // With R = Ry * Rx * Rz, the third column is (sy cx, -sx, cy cx) and the second row is
    // (cx sz, cx cz, -sx). glm matrices index m[column][row]. Doubles keep the angles read near
    // the poles consistent with the rotation.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const double x = std::atan2(-m[2][1], cosX);
    if (cosX > 1e-6) {
        return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])),
                WrapDegrees(std::atan2(m[0][1], m[1][1]))};
    }
    // Gimbal lock: y and z turn about the same axis; keep z at 0 and read y from the first column.
    return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 unitForward = Vec::Normalized(forward);
    if (unitForward == Vector3(0.0f)) {
        return Identity();
    }
    const Vector3 unitUp = Vec::Normalized(up);
    if (Vec::Normalized(Vec::Cross(unitUp, unitForward)) == Vector3(0.0f)) {
        return FromToRotation(Vec::Forward, unitForward);
    }
    return glm::normalize(glm::quatLookAtLH(unitForward, unitUp));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 unitFrom = Vec::Normalized(from);
    const Vector3 unitTo = Vec::Normalized(to);
    if (unitFrom == Vector3(0.0f) || unitTo == Vector3(0.0f)) {
        return Identity();
    }
    const Vector3 axis = Vec::Cross(unitFrom, unitTo);
    if (Vec::Normalized(axis) == Vector3(0.0f)) {
        return Vec::Dot(unitFrom, unitTo) > 0.0f ? Identity()
                                                 : AngleAxis(180.0f, Perpendicular(unitFrom));
    }
    return AngleAxis(Vec::Angle(unitFrom, unitTo), axis);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle)));
}

}  // namespace engine::Quat
