/*
 * Finds where a ray meets a plane by dividing the origin's negated signed distance by the
 * direction's component along the normal.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vec::Dot(ray.direction(), normal_);
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // An origin 5 above the plane with along at -1 gives enter 5.
    enter = -GetDistanceToPoint(ray.origin()) / along;
    return enter > 0.0f;
}

}  // namespace engine
