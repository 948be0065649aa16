#pragma once

#include "engine/tween/OffsetDriver.h"

namespace engine::detail {

// Swings a value out along `punch` and back, with decaying swings. Elasticity scales the swings
// past the start to the other side: 0 never crosses the start, 1 crosses as far as it punches.
class PunchDriver final : public OffsetDriver {
public:
    PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                const Vector3& punch, int swings, float elasticity);

protected:
    Vector3 Offset(float t) const override;

private:
    Vector3 punch_;
    int swings_;
    float elasticity_;
};

}  // namespace engine::detail
