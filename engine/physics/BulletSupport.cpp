/*
 * Builds a new Bullet shape, owned by the caller, from world-unit sizes that must already be
 * valid, because nothing is checked here.
 */
#include "engine/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(shape.halfExtents));
            box->setMargin(0);
            return box;
        }
        case ColliderShape::Kind::Capsule:
            // Bullet measures a capsule between its cap centres: height 2 with radius 0.5 passes
            // 1, and height 1 passes 0, a sphere.
            return std::make_unique<btCapsuleShape>(shape.radius, shape.height - 2 * shape.radius);
    }
    return nullptr;
}

}  // namespace engine
