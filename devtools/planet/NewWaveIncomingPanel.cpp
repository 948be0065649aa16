/*
 * Scales the panel up and down and writes its countdown label. The numeric countdown goes through
 * the text overload, which skips an unset label.
 */
#include "devtools/planet/NewWaveIncomingPanel.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

void NewWaveIncomingPanel::Activate() {
    gameObject().SetActive(true);
    engine::Tweens::Scale(transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void NewWaveIncomingPanel::SetCountdownText(float remainingTime) {
    // Rounding up turns 2.1 into "3", so "0" does not appear while time remains.
    SetCountdownText(std::to_string(static_cast<long long>(std::ceil(remainingTime))));
}

void NewWaveIncomingPanel::SetCountdownText(const std::string& text) {
    if (_countdownText)
        _countdownText->SetText(text);
}

void NewWaveIncomingPanel::Deactivate() {
    gameObject().SetActive(true);
    // The object is switched off only when the tween completes, since hiding it at once would cut
    // the shrinking short.
    engine::Tweens::Scale(transform(), 0.0f, kPopSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace Glimmets
