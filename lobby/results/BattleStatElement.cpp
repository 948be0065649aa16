/*
 * Hides one figure at scale zero in Init and scales it in from Begin, which first kills a tween
 * left from an earlier call.
 */
#include "lobby/results/BattleStatElement.h"

#include "lobby/results/RevealTweens.h"

namespace Glimmets::BattleEnd {

void BattleStatElement::Init(const std::string& text) {
    if (_text)
        _text->SetText(text);
    transform().SetLocalScale(engine::Vector3(0.0f));
}

void BattleStatElement::Begin(float delay) {
    _scaleTween.Kill();
    _scaleTween = ScaleIn(transform());
    _scaleTween.SetDelay(delay);
}

}  // namespace Glimmets::BattleEnd
