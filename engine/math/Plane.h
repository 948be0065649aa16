#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/math/Vectors.h"

namespace engine {

// An infinite plane: the points p with dot(normal, p) + distance == 0, normal of unit length.
class Plane {
public:
    // The plane through point facing along normal.
    Plane(const Vector3& normal, const Vector3& point)
        : normal_(Vec::Normalized(normal)), distance_(-Vec::Dot(normal_, point)) {}
    // The plane through three points; the normal follows cross(b - a, c - a). Collinear points
    // give a zero normal, which no ray hits.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : Plane(Vec::Cross(b - a, c - a), a) {}

    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }

    // Signed distance from the plane, positive on the side the normal faces.
    float GetDistanceToPoint(const Vector3& point) const {
        return Vec::Dot(normal_, point) + distance_;
    }

    // Intersects the ray with the plane. True when it hits in front of the origin, with enter the
    // distance along the ray. A ray parallel to the plane gives false and enter 0; a plane behind
    // the origin gives false and a negative enter.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 normal_;
    float distance_;
};

}  // namespace engine
