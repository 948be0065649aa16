/*
 * Passes range, rounding and value changes through Set, which normalises the value and notifies
 * only on a real change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::Clamped(float value) const {
    // Ordering the ends lets a minimum above the maximum work as the same range.
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(value, low, high);
    return wholeNumbers_ ? Mathf::RoundHalfToEven(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    // NaN compares unequal to everything, so it would defeat the change test below.
    if (std::isnan(value)) {
        Log::Warning("Slider value must be a number; NaN ignored");
        return;
    }
    float clamped = Clamped(value);
    if (clamped == value_)
        return;
    // Stored before the event, so listeners reading value() see the new one.
    value_ = clamped;
    if (notify)
        onValueChanged.Invoke(value_);
}

}  // namespace engine
