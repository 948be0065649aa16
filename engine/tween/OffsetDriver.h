#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

// Moves a value away from its start by an offset that returns to zero at the end (punch and
// shake). The value is exactly the start at progress 0 and 1.
class OffsetDriver : public TweenDriver {
public:
    OffsetDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter);

    void Start(bool relative) override;
    void Apply(float t) override;
    float Distance() const override { return 0.0f; }

protected:
    // Called once the start is read.
    virtual void Prepare() {}
    // The offset at progress t in (0, 1).
    virtual Vector3 Offset(float t) const = 0;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 start_{0.0f};
};

// The number of swings of a punch or shake: vibrato per second over the duration, at least two.
int SwingCount(int vibrato, float duration);

}  // namespace engine::detail
