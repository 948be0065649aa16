#pragma once

// The Bullet side of a collider; used inside engine/physics only.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BulletSupport.h"

namespace engine {

class Transform;

// The local pose of one ancestor of a collider's object, as last brought into the world;
// comparing these finds moved colliders without world matrices.
struct TransformLink {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

struct ColliderBody {
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape shapeInWorld;
    std::vector<TransformLink> ancestors;  // parent first
    bool inWorld = false;
    // The reason the collider is left out of the world, as last reported; empty while valid.
    std::string problem;
};

}  // namespace engine
