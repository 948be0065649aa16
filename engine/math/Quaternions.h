#pragma once

#include "engine/math/MathTypes.h"

// Rotations of the engine, on glm quaternions (rotate a vector with q * v, chain with q1 * q2,
// which applies q2 first).
//
// The world is left-handed with y up: forward is +z, right is +x, up is +y. Angles are in
// degrees, and a positive angle turns clockwise seen from the tip of its axis (left-hand rule):
//   yaw   (about +y): +z toward +x, so Euler(0, 90, 0) * (0, 0, 1) = (1, 0, 0);
//   pitch (about +x): +z toward -y, so Euler(90, 0, 0) looks down;
//   roll  (about +z): +x toward +y.
// Euler angles apply z first, then x, then y.
namespace engine::Quat {

inline Quaternion Identity() {
    return {1.0f, 0.0f, 0.0f, 0.0f};
}

// The rotation of `degrees` about axis; identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Rotation by z degrees about +z, then x about +x, then y about +y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

// The Euler angles (x, y, z) of q in degrees, each in [0, 360); Euler(EulerAngles(q)) == q.
// At pitch +-90 the roll is folded into the yaw and z is 0.
Vector3 EulerAngles(const Quaternion& q);

// The rotation that turns +z to forward and +y as close to up as it can go. Identity for a zero
// forward; when up is parallel to forward, the shortest turn from +z to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));

// The shortest rotation turning direction `from` into direction `to`; identity if either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// The angle in degrees between two rotations, [0, 180]. Rotations closer than about 0.16 degrees
// (dot above 1 - 1e-6) count as equal and give 0.
float Angle(const Quaternion& a, const Quaternion& b);

// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

// Turns from toward to by at most maxDegreesDelta, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

inline Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

}  // namespace engine::Quat
