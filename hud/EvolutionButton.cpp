/*
 * Decides when the evolve button can be tapped and draws its overlay and countdown. Two charging
 * paths, a timer and a point total, both end in ActivateButton. Tappability goes through SetReady,
 * which combines the remembered charge with the HUD's lock. Timers and overlay tweens are killed
 * before their successors start, so that two never write the same value.
 */
#include "hud/EvolutionButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::Hud {

void EvolutionButton::Start() {
    if (_button)
        _button->onClick.AddListener([this] { OnClickEvolutionButton(); }, this);
    DeactivateButton();
}

void EvolutionButton::OnClickEvolutionButton() {
    if (IsDeactivated())
        return;
    // Listeners run before the button is switched off, so one that makes it ready again is
    // overruled. HasEvolve stays as it was, and while it is true FillEvolutionBar ignores new
    // points.
    OnClickEvolution.Fire();
    DeactivateButton();
}

// The charge is remembered even while locked. If a cooldown ends during a freeze, _ready becomes
// true but the button stays untappable until SetDeactivated(false) runs this again.
void EvolutionButton::SetReady(bool ready) {
    _ready = ready;
    if (_button)
        _button->SetInteractable(_ready && !IsDeactivated());
}

void EvolutionButton::SetDeactivated(bool deactivated) {
    // Must come first, because SetReady asks IsDeactivated().
    PvP::EvolutionButton::SetDeactivated(deactivated);
    SetReady(_ready);
}

void EvolutionButton::DeactivateButton() {
    SetReady(false);
}

void EvolutionButton::ActivateButton() {
    SetReady(true);
    // Kill before setting the fill, or a running tween would write over the 0. When points fill
    // the bar, this also ends the tween UpdateRageBar has just started.
    KillOverlayTweens();
    SetFill(0);
    SetCountdownText("");
}

void EvolutionButton::SetCoolDown(float coolDownDuration) {
    _coolDownTimer.Kill();
    // Also keeps the division in the update below from dividing by zero.
    if (coolDownDuration <= 0) {
        ActivateButton();
        return;
    }
    _coolDownRemaining = coolDownDuration;
    // The end runs after the last frame's update.
    _coolDownTimer = engine::Tweens::DelayedCall(*this, coolDownDuration, [] {})
                         .SetEase(engine::Ease::Linear)
                         .OnUpdate([this, coolDownDuration] {
                             // With a duration of 10 s and 6 s remaining, the fill is 1 - 6 / 10 =
                             // 0.4.
                             _coolDownRemaining -= engine::Time::deltaTime();
                             SetFill(1 - _coolDownRemaining / coolDownDuration);
                         })
                         .OnComplete([this] { ActivateButton(); });
}

void EvolutionButton::SetAttackBar() {
    HasEvolve = false;
    DeactivateButton();
    EvolvePoint = 0;
    KillOverlayTweens();
    SetFill(0);
}

void EvolutionButton::FillEvolutionBar(float evolvePointAmount) {
    if (HasEvolve)
        return;
    EvolvePoint += evolvePointAmount;
    // Clamp before drawing and checking: 4900 + 300 gives 5200, held at 5000, so the bar aims at 1
    // and the button activates.
    SetRageInBounds();
    UpdateRageBar();
    CheckEvolveActivation();
}

void EvolutionButton::SetEvolutionDuration(float evolutionDuration) {
    _evolutionTimer.Kill();
    auto end = [this] {
        DeactivateButton();
        SetCountdownText("");
    };
    if (evolutionDuration <= 0) {
        end();
        return;
    }
    _evolutionRemaining = evolutionDuration;
    _evolutionTimer = engine::Tweens::DelayedCall(*this, evolutionDuration, [] {})
                          .SetEase(engine::Ease::Linear)
                          .OnUpdate([this] {
                              _evolutionRemaining -= engine::Time::deltaTime();
                              // Cuts the fraction off: 3.9 s shows "3", and the last second shows
                              // "0".
                              const auto whole = static_cast<long>(std::trunc(_evolutionRemaining));
                              SetCountdownText(std::to_string(whole));
                          })
                          .OnComplete(end);
}

// Leaves EvolvePoint alone, so a total still at 5000 activates again on the next FillEvolutionBar;
// SetAttackBar is what zeroes it.
void EvolutionButton::DeactivateEvolve() {
    HasEvolve = false;
    DeactivateButton();
}

void EvolutionButton::ActivateEvolve() {
    HasEvolve = true;
    ActivateButton();
}

void EvolutionButton::CheckEvolveActivation() {
    if (EvolvePoint >= FullCharge && !HasEvolve)
        ActivateEvolve();
}

void EvolutionButton::SetRageInBounds() {
    EvolvePoint = std::clamp(EvolvePoint, 0.0f, FullCharge);
}

void EvolutionButton::UpdateRageBar() {
    _fillTween.Kill();
    if (_coolDownImage)
        _fillTween = engine::Tweens::FillAmount(*_coolDownImage, EvolvePoint / FullCharge, 1.2f);
}

void EvolutionButton::SetFill(float fill) {
    if (_coolDownImage)
        _coolDownImage->SetFillAmount(fill);
}

// Covers tweens on the image only; the two timers are started on the button and are killed through
// their own handles.
void EvolutionButton::KillOverlayTweens() {
    if (_coolDownImage)
        engine::Tweens::Kill(*_coolDownImage);
}

void EvolutionButton::SetCountdownText(const std::string& text) {
    if (_cdText)
        _cdText->SetText(text);
}

}  // namespace Glimmets::Hud
