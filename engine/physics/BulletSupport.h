#pragma once

// Conversions and shape making between the engine's types and Bullet's; used inside
// engine/physics only.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// The Bullet shape for a valid collider shape. Boxes get no collision margin so that their faces
// and corners are exact; spheres and capsules carry theirs in the radius.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);

// The collider behind a collision object of the world.
inline Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine
