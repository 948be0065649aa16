/*
 * Draws a list of offsets once at start and then moves through them in straight lines. Prepare
 * must fill keys_ before Offset reads it; OffsetDriver::Start sees to that order.
 */
#include "engine/tween/ShakeDriver.h"

#include <cmath>
#include <utility>

#include "engine/Random.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

namespace engine::detail {
namespace {

Vector3 RandomDirection() {
    const Vector3 direction = Vec::Normalized(Random::insideUnitSphere());
    // Falls back to a fixed axis when the sample has no usable direction.
    return Vec::SqrMagnitude(direction) > 0.0f ? direction : Vec::Right;
}

}  // namespace

ShakeDriver::ShakeDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         const Vector3& strength, int swings, float randomness, bool fadeOut)
    : OffsetDriver(std::move(getter), std::move(setter)),
      strength_(strength),
      swings_(swings),
      randomness_(randomness),
      fadeOut_(fadeOut) {}

void ShakeDriver::Prepare() {
    keys_.assign(1, Vector3(0.0f));
    Vector3 direction = RandomDirection();
    for (int i = 0; i < swings_; ++i) {
        if (i > 0) {
            const float turn = Random::Range(-randomness_, randomness_);
            // Flips the previous direction, then turns it by at most randomness_ degrees about a
            // random axis.
            direction = Quat::AngleAxis(turn, RandomDirection()) * -direction;
        }
        // With 4 swings the factors are 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut_ ? static_cast<float>(swings_ - i) / swings_ : 1.0f;
        keys_.push_back(direction * strength_ * fade);
    }
    keys_.push_back(Vector3(0.0f));
}

Vector3 ShakeDriver::Offset(float t) const {
    // 4 swings make 6 keys and 5 segments: t = 0.5 gives 2.5, halfway between keys 2 and 3.
    const float position = t * static_cast<float>(keys_.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // Rounding can carry a t just below 1 onto the last key, which has no successor to blend with.
    if (index + 1 >= keys_.size())
        return keys_.back();
    return Vec::LerpUnclamped(keys_[index], keys_[index + 1], position - std::floor(position));
}

}  // namespace engine::detail
