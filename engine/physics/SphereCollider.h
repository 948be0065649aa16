#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
