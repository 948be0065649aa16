/*
 * Holds a sphere's radius and scales it into the world shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape() const {
    // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    Vector3 s = glm::abs(transform().lossyScale());
    return ColliderShape::Sphere(radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
