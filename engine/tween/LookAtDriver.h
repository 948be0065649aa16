#pragma once

#include "engine/math/MathTypes.h"
#include "engine/tween/AxisConstraint.h"
#include "engine/tween/TweenDriver.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Turns a transform's world rotation to face a point; the end rotation is taken at start.
class LookAtDriver final : public TweenDriver {
public:
    LookAtDriver(Transform& transform, const Vector3& point, AxisConstraint axis,
                 const Vector3& up);

    void Start(bool relative) override;
    void Apply(float t) override;
    float Distance() const override;

private:
    Transform& transform_;
    Vector3 point_;
    AxisConstraint axis_;
    Vector3 up_;
    Quaternion start_{1, 0, 0, 0};
    Quaternion end_{1, 0, 0, 0};
};

}  // namespace engine::detail
