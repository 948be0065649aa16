#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::Rage {

// The animations of a rage bar: a gain pulse, the buff information label's pop and a level
// switch; no scene binds it. Main thread only; its sequences die with it.
class RageBarAnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _fillGlow;
    engine::Color _rageLevelImagePressedColor{0.7f, 0.7f, 0.7f, 1.0f};

    void AnimateRageGain(engine::Image& rageLevelImage);
    void AnimateRageBuffInfoText(engine::TextLabel& label);
    // Own scale to 1.1 in 0.08 s, switchCallback(index, isResetToMin), back to 1 in 0.08 s, then
    // callback.
    void AnimateRageSwitch(int index, bool isResetToMin,
                           std::function<void(int, bool)> switchCallback,
                           std::function<void()> callback);

private:
    engine::Sequence _rageGainAnimateSeq;
    engine::Sequence _rageBuffInfoTextAnimateSeq;
    engine::Sequence _rageSwitchAnimateSeq;
};

}  // namespace Glimmets::PvP::Rage
