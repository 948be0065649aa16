#pragma once

#include <functional>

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

// Whether a query sees a collider that passed its layer mask and trigger setting (to leave out
// the caster's own colliders, say). Called during the query: it must not change colliders.
using ColliderFilter = std::function<bool(const Collider&)>;

}  // namespace engine
