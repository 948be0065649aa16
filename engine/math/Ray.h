#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Vectors.h"

namespace engine {

// A half-line from an origin along a unit direction (normalised on construction; zero when the
// given direction is shorter than 1e-5).
class Ray {
public:
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(Vec::Normalized(direction)) {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_;
};

}  // namespace engine
