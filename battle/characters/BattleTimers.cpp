#include "battle/characters/BattleTimers.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::BattleTimers {

engine::Tween After(engine::Object& owner, float seconds, std::function<void()> fn) {
    return engine::Tweens::DelayedCall(seconds, std::move(fn)).SetLink(owner);
}

engine::Tween Every(engine::Object& owner, float period, int count, std::function<void()> fn) {
    return engine::Tweens::DelayedCall(period, std::move(fn)).SetLoops(count).SetLink(owner);
}

}  // namespace Glimmets::PvP::BattleTimers
