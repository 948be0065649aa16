/*
 * Interpolates a point straight from start to end and lifts its y by a parabola for each hop.
 * Start must run before Apply or Distance, since it reads the start and settles a relative end.
 */
#include "engine/tween/JumpDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/TweenValue.h"

namespace engine::detail {

JumpDriver::JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       const Vector3& end, float power, int jumps)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      power_(power),
      jumps_(std::max(jumps, 1)) {}

void JumpDriver::Start(bool relative) {
    start_ = getter_();
    // Changes end_ in place, so a second Start would add the start again.
    if (relative)
        end_ += start_;
}

void JumpDriver::Apply(float t) {
    // With 2 jumps, t = 0.125 is 0.25 of a hop, so height is 4 * 0.25 * 0.75 = 0.75 of the power.
    const float hops = t * static_cast<float>(jumps_);
    const float withinHop = hops - std::floor(hops);
    // A parabola over each hop: 0 at its ends, 1 at its middle.
    const float height = 4.0f * withinHop * (1.0f - withinHop);
    Vector3 value = TweenValue<Vector3>::Lerp(start_, end_, t);
    if (t != 1.0f)
        value.y += power_ * height;
    setter_(value);
}

float JumpDriver::Distance() const {
    return TweenValue<Vector3>::Distance(start_, end_);
}

}  // namespace engine::detail
