#pragma once

// The Bullet side of a collider; used inside engine/physics only.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BulletSupport.h"

namespace engine {

class Transform;

struct ColliderBody {
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape shapeInWorld;
    bool inWorld = false;
    // The reason the collider is left out of the world, as last reported; empty while valid.
    std::string problem;
};

}  // namespace engine
