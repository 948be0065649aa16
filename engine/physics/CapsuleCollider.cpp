#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape() const {
    return ScaledCapsule(radius_, height_, transform().lossyScale());
}

ColliderShape CapsuleCollider::ScaledCapsule(float radius, float height,
                                             const Vector3& lossyScale) {
    Vector3 s = glm::abs(lossyScale);
    float r = radius * std::max(s.x, s.z);
    float h = height * s.y;
    // A height that is not positive stays as given so that it is reported.
    return ColliderShape::Capsule(r, h > 0 ? std::max(h, 2 * r) : h);
}

}  // namespace engine
