#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned box from its centre and its half-size (extents).
class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    const Vector3& extents() const { return extents_; }
    void SetExtents(const Vector3& extents) { extents_ = extents; }
    Vector3 size() const { return extents_ * 2.0f; }
    void SetSize(const Vector3& size) { extents_ = size * 0.5f; }
    Vector3 min() const { return center_ - extents_; }
    Vector3 max() const { return center_ + extents_; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        extents_ = (max - min) * 0.5f;
        center_ = min + extents_;
    }

    // Grows the box to include point, or the whole of other.
    void Encapsulate(const Vector3& point) {
        SetMinMax(glm::min(min(), point), glm::max(max(), point));
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }

    // Points on the faces count as inside; boxes that touch intersect.
    bool Contains(const Vector3& point) const {
        return glm::all(glm::greaterThanEqual(point, min())) &&
               glm::all(glm::lessThanEqual(point, max()));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min(), other.max())) &&
               glm::all(glm::greaterThanEqual(max(), other.min()));
    }

private:
    Vector3 center_{0.0f};
    Vector3 extents_{0.0f};
};

}  // namespace engine
