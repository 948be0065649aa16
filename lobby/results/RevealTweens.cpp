/*
 * Builds the common scale tween and returns its handle, so callers can kill it or add callbacks.
 */
#include "lobby/results/RevealTweens.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::BattleEnd {

engine::Tween ScaleIn(engine::Transform& part, engine::Ease ease, float to) {
    engine::Tween tween = engine::Tweens::Scale(part, to, kScaleSeconds);
    tween.SetEase(ease);
    return tween;
}

}  // namespace Glimmets::BattleEnd
