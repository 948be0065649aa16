#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class Transform;

// One hit of a ray or shape cast.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0;
    Collider* collider = nullptr;

    // The transform of the hit collider's object.
    Transform* transform() const;
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace engine
