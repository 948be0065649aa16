#include "engine/tween/PunchDriver.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine::detail {

PunchDriver::PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         const Vector3& punch, int swings, float elasticity)
    : OffsetDriver(std::move(getter), std::move(setter)),
      punch_(punch),
      swings_(swings),
      elasticity_(Mathf::Clamp01(elasticity)) {}

Vector3 PunchDriver::Offset(float t) const {
    // One half-wave per swing: out along the punch, then back past the start, and so on.
    float wave = std::sin(Mathf::PI * static_cast<float>(swings_) * t);
    if (wave < 0.0f)
        wave *= elasticity_;
    return punch_ * (wave * (1.0f - t));
}

}  // namespace engine::detail
