/*
 * Halves the size and scales it per axis: size 2 under scale -3 gives half extent 3, since abs
 * drops the mirroring sign.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/Transform.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    return ColliderShape::Box(size_ * 0.5f * glm::abs(transform().lossyScale()));
}

}  // namespace engine
