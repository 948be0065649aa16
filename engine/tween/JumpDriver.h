#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

// Moves a point toward an end while hopping up (+y) `jumps` times, each hop `power` high.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               const Vector3& end, float power, int jumps);

    void Start(bool relative) override;
    void Apply(float t) override;
    float Distance() const override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 start_{0.0f};
    Vector3 end_;
    float power_;
    int jumps_;
};

}  // namespace engine::detail
