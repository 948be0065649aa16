/*
 * Thin wrappers over the tween library's delayed call; the returned tween is the handle with which
 * a caller can kill the timer early.
 */
#include "battle/characters/BattleTimers.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::BattleTimers {

engine::Tween After(engine::Object& owner, float seconds, std::function<void()> fn) {
    return engine::Tweens::DelayedCall(owner, seconds, std::move(fn));
}

engine::Tween Every(engine::Object& owner, float period, int count, std::function<void()> fn) {
    return engine::Tweens::DelayedCall(owner, period, std::move(fn)).SetLoops(count);
}

}  // namespace Glimmets::PvP::BattleTimers
