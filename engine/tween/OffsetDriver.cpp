/*
 * Writes the start plus an offset supplied by a derived class, and works out swing counts.
 */
#include "engine/tween/OffsetDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

OffsetDriver::OffsetDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter)
    : getter_(std::move(getter)), setter_(std::move(setter)) {}

void OffsetDriver::Start(bool) {
    start_ = getter_();
    Prepare();
}

void OffsetDriver::Apply(float t) {
    // An ease may overshoot this range; the start is written then too, which keeps Offset within
    // (0, 1).
    if (t <= 0.0f || t >= 1.0f) {
        setter_(start_);
        return;
    }
    setter_(start_ + Offset(t));
}

int SwingCount(int vibrato, float duration) {
    // 10 per second over 0.5 s gives 5; over 0.1 s it gives 1, raised to 2.
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

}  // namespace engine::detail
