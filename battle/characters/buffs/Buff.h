#pragma once

#include "battle/interfaces/SkillTypes.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP::Buffs {

// Base of every buff and debuff: its kind in the continuous list and its two timers, which die
// with it.
class Buff {
public:
    explicit Buff(ContinuousDamageTypes type = ContinuousDamageTypes::None)
        : ContinuousDamageType(type) {}
    virtual ~Buff() {
        _continuousDeBuffTween.Kill();
        _deBuffStopTween.Kill();
    }
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    ContinuousDamageTypes ContinuousDamageType;

    // Ends the debuff's ticks or duration timer after delay seconds; nothing by default.
    virtual void StopContinuousDeBuff(float /*delay*/) {}

protected:
    engine::Tween _continuousDeBuffTween;
    engine::Tween _deBuffStopTween;
};

}  // namespace Glimmets::PvP::Buffs
