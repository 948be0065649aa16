#pragma once

#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

// One stat bar of the details: the value now and, further along, the next level's.
struct GlimmetStatIndicator {
    engine::Ref<engine::Slider> FillSlider;
    engine::Ref<engine::Slider> UpgradedSlider;
    engine::Ref<engine::TextLabel> CurrentValueText;
    engine::Ref<engine::TextLabel> UpgradeIncreaseText;
    // The stat values of an empty and of a full bar.
    float MinValue = 0.0f;
    float MaxValue = 1.0f;

    // With equal ends a bar is full from MinValue on and empty below it.
    void SetFillBar(float value, float nextValue, bool reachedMax) const;

private:
    float Fraction(float value) const;
};

}  // namespace Glimmets
