#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box turned with its transform; its size is scaled axis by axis.
class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    ColliderShape WorldShape() const override;

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
