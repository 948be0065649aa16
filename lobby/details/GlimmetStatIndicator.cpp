/*
 * Maps a stat onto two sliders and two labels, scaling raw values for the bars and rounding them
 * for the texts.
 */
#include "lobby/details/GlimmetStatIndicator.h"

#include <cmath>
#include <string>

namespace Glimmets {
namespace {

std::string Whole(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

float GlimmetStatIndicator::Fraction(float value) const {
    const float range = MaxValue - MinValue;
    // Equal ends would divide by zero below.
    if (range == 0.0f)
        return value >= MinValue ? 1.0f : 0.0f;
    // Not clamped: with ends 100 and 300, 150 gives 0.25 and 350 gives 1.25.
    return (value - MinValue) / range;
}

void GlimmetStatIndicator::SetFillBar(float value, float nextValue, bool reachedMax) const {
    if (UpgradedSlider)
        UpgradedSlider->SetValue(Fraction(nextValue));
    if (CurrentValueText)
        CurrentValueText->SetText(Whole(value));
    // The difference is rounded, not its two ends: 10.4 and 11.6 show "10" and "+1". reachedMax
    // blanks this text alone; the sliders are set either way.
    if (UpgradeIncreaseText)
        UpgradeIncreaseText->SetText(reachedMax ? std::string() : "+" + Whole(nextValue - value));
    if (FillSlider)
        FillSlider->SetValue(Fraction(value));
}

}  // namespace Glimmets
