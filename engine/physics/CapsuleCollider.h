#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's local y axis. The radius follows the larger of the x and z
// scales, the height the y scale; a height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    ColliderShape WorldShape() const override;

    // The capsule of a given radius and height under a transform's scale.
    static ColliderShape ScaledCapsule(float radius, float height, const Vector3& lossyScale);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
