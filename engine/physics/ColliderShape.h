#pragma once

#include <string>

#include "engine/math/MathTypes.h"

namespace engine {

// A collider's shape in world units, with its transform's scale applied.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };

    Kind kind = Kind::Sphere;
    Vector3 halfExtents{0.0f};  // box
    float radius = 0;           // sphere and capsule
    float height = 0;           // capsule, end to end (at least twice the radius)

    static ColliderShape Sphere(float radius) { return {Kind::Sphere, Vector3(0.0f), radius, 0}; }
    static ColliderShape Box(const Vector3& halfExtents) { return {Kind::Box, halfExtents, 0, 0}; }
    static ColliderShape Capsule(float radius, float height) {
        return {Kind::Capsule, Vector3(0.0f), radius, height};
    }

    // Empty when every size is positive and finite, otherwise what is wrong.
    std::string Problem() const;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
