#pragma once

#include <cmath>
#include <concepts>

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"

// Vector rules of the engine. The world is left-handed with y up: forward is +z, right is +x and
// up is +y (see Quaternions.h for how rotations turn these axes).
namespace engine::Vec {

inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};

// Below this length a vector counts as zero when normalised.
inline constexpr float NormalizeEpsilon = 1e-5f;
// Two vectors are equal when their squared distance is below this.
inline constexpr float EqualitySqrEpsilon = 1e-10f;

template <typename V>
concept FloatVector = std::same_as<V, Vector2> || std::same_as<V, Vector3>;

template <FloatVector V>
float Dot(const V& a, const V& b) {
    return glm::dot(a, b);
}

template <FloatVector V>
float SqrMagnitude(const V& v) {
    return glm::dot(v, v);
}

template <FloatVector V>
float Magnitude(const V& v) {
    return std::sqrt(SqrMagnitude(v));
}

template <FloatVector V>
float Distance(const V& a, const V& b) {
    return Magnitude(a - b);
}

// The unit vector along v, or zero when v is no longer than 1e-5.
template <FloatVector V>
V Normalized(const V& v) {
    const float length = Magnitude(v);
    return length > NormalizeEpsilon ? v / length : V(0.0f);
}

// True when no component is infinite or NaN.
template <FloatVector V>
bool IsFinite(const V& v) {
    for (int i = 0; i < V::length(); ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// The engine's vector equality: squared distance below 1e-10.
template <FloatVector V>
bool ApproximatelyEqual(const V& a, const V& b) {
    return SqrMagnitude(a - b) < EqualitySqrEpsilon;
}

template <FloatVector V>
V LerpUnclamped(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

template <FloatVector V>
V Lerp(const V& a, const V& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Steps current toward target by at most maxDistanceDelta, never past it.
template <FloatVector V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float distance = Magnitude(toTarget);
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

// v shortened to maxLength when it is longer.
template <FloatVector V>
V ClampMagnitude(const V& v, float maxLength) {
    if (SqrMagnitude(v) > maxLength * maxLength) {
        return Normalized(v) * maxLength;
    }
    return v;
}

// direction mirrored on the surface with the given unit normal: d - 2(d.n)n.
template <FloatVector V>
V Reflect(const V& direction, const V& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

// The unsigned angle between a and b in degrees, [0, 180]; 0 when either is (nearly) zero.
template <FloatVector V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// The angle from `from` to `to` in degrees, positive counter-clockwise (+x toward +y).
inline float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// v projected onto the line along onNormal; zero when onNormal is zero.
template <FloatVector V>
V Project(const V& v, const V& onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    if (sqrLength < Mathf::Epsilon) {
        return V(0.0f);
    }
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

// The angle from `from` to `to` in degrees, signed by the turn's direction about axis
// (positive when it is a positive rotation about axis, e.g. +z toward +x about +y).
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// v without its component along planeNormal.
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

// v on the ground plane (y = 0).
inline Vector3 Flatten(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace engine::Vec
