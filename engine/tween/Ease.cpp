/*
 * Turns an ease and a time progress into a value progress by indexing a table of tweeny curves
 * with the enum's value.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>
#include <array>
#include <cstddef>

namespace engine {
namespace {

using Curve = float (*)(float);

// Fixes the range to 0..1 and gives every curve the same signature, so that plain function
// pointers fit in one table.
template <class Easing>
float Run(float t) {
    return Easing::run(t, 0.0f, 1.0f);
}

using E = tweeny::easing;

// Indexed by Ease, in declaration order.
constexpr std::array<Curve, 31> kCurves{
    &Run<E::linearEasing>,           &Run<E::sinusoidalInEasing>,  &Run<E::sinusoidalOutEasing>,
    &Run<E::sinusoidalInOutEasing>,  &Run<E::quadraticInEasing>,   &Run<E::quadraticOutEasing>,
    &Run<E::quadraticInOutEasing>,   &Run<E::cubicInEasing>,       &Run<E::cubicOutEasing>,
    &Run<E::cubicInOutEasing>,       &Run<E::quarticInEasing>,     &Run<E::quarticOutEasing>,
    &Run<E::quarticInOutEasing>,     &Run<E::quinticInEasing>,     &Run<E::quinticOutEasing>,
    &Run<E::quinticInOutEasing>,     &Run<E::exponentialInEasing>, &Run<E::exponentialOutEasing>,
    &Run<E::exponentialInOutEasing>, &Run<E::circularInEasing>,    &Run<E::circularOutEasing>,
    &Run<E::circularInOutEasing>,    &Run<E::backInEasing>,        &Run<E::backOutEasing>,
    &Run<E::backInOutEasing>,        &Run<E::elasticInEasing>,     &Run<E::elasticOutEasing>,
    &Run<E::elasticInOutEasing>,     &Run<E::bounceInEasing>,      &Run<E::bounceOutEasing>,
    &Run<E::bounceInOutEasing>,
};
// InOutBounce is 30, so 31 slots are needed. Only the count is checked; the order must be kept in
// step with the enum by hand.
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EaseProgress(Ease ease, float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // Only 0 < t < 1 gets here. InQuad is 4 and picks the fifth curve, which gives 0.25 at t =
    // 0.5.
    return kCurves[static_cast<std::size_t>(ease)](t);
}

}  // namespace engine
