/*
 * Keeps a breakable's health and drives the panel above it. A hit goes through TakeDamage, which
 * lowers Health, redraws the bars and the number, and then either fires OnDeath or plays the hit
 * animation. Running animations are kept in members and killed before their successors start, so
 * quick hits do not leave two of them moving the same widget.
 */
#include "battle/arena/BreakableHealtyController.h"

#include <cmath>
#include <string>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/health/HealthPanelHit.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {
namespace {

std::string WholeNumber(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

void BreakableHealtyController::Awake() {
    if (_damageText)
        _initialDamageTextPos = _damageText->transform().localPosition();
}

// DisablePanel clears the enabled flag first; with the flag still set, EnablePanel would return
// early and leave the bars at the old health.
void BreakableHealtyController::OnEnable() {
    Health = MaxHealth;
    DisablePanel();
    EnablePanel();
}

// Health 3 of 4 gives 0.75; a maximum of 0 gives 0 instead of a division by zero.
float BreakableHealtyController::Fraction() const {
    return MaxHealth > 0 ? Health / MaxHealth : 0;
}

void BreakableHealtyController::TakeDamage(float damage, PvPCharacterStateMachine* damageDealer) {
    // Set before Die so that OnDeath handlers can read who struck last; a null dealer keeps the
    // earlier one.
    if (damageDealer)
        LastDamageDealer = damageDealer;
    Health -= damage;
    SetBars();
    ShowDamageNumber(damage);
    if (Health <= 0)
        Die();
    else
        TakeDamageAnimations();
}

void BreakableHealtyController::SetBars() {
    const float fill = Fraction();
    if (_healthBar)
        _healthBar->SetFillAmount(fill);
    // The front bar jumps at once, while the inner bar waits 0.3 s and then takes 0.3 s, so it
    // catches up 0.6 s after the last hit.
    _innerBarTween.Kill();
    if (_innerHealthBar)
        _innerBarTween = engine::Tweens::FillAmount(*_innerHealthBar, fill, 0.3f)
                             .SetDelay(0.3f)
                             .SetEase(engine::Ease::InCubic);
    if (_healthText)
        _healthText->SetText(WholeNumber(Health));
}

void BreakableHealtyController::ShowDamageNumber(float damage) {
    engine::TextLabel* label = _damageText.Get();
    if (!label)
        return;
    _damageTextSeq.Kill();
    engine::Transform& t = label->transform();
    label->gameObject().SetActive(true);
    // The killed sequence may have stopped halfway, so place, text and alpha are set afresh.
    t.SetLocalPosition(_initialDamageTextPos);
    label->SetText(WholeNumber(damage));
    label->SetAlpha(1);
    auto seq = engine::Tweens::Sequence(*this);
    seq.Append(engine::Tweens::LocalMoveY(t, _initialDamageTextPos.y + 0.3f, 0.5f))
        .Join(engine::Tweens::Fade(*label, 0.5f, 0.5f));
    if (_healthBarBg)
        seq.Join(engine::Tweens::PunchScale(*_healthBarBg, engine::Vector3(0.3f), 0.3f, 1, 1));
    seq.Insert(0.15f, engine::Tweens::PunchScale(t, engine::Vector3(0.3f, 0.5f, 0.3f), 0.3f, 1, 1));
    // The label's punch runs from 0.15 to 0.45 s, inside the 0.5 s rise. This step then brings the
    // scale back to 1, even if an earlier sequence was killed in mid-punch, and the label is
    // hidden at 0.6 s.
    seq.Append(engine::Tweens::Scale(t, 1.0f, 0.1f));
    if (_healthBarBg)
        seq.Join(engine::Tweens::Scale(*_healthBarBg, 1.0f, 0.1f));
    engine::Ref<engine::TextLabel> text = label;
    seq.AppendCallback([text] {
        if (text)
            text->gameObject().SetActive(false);
    });
    _damageTextSeq = seq;
}

void BreakableHealtyController::TakeDamageAnimations() {
    _hitSeq.Kill();
    _hitSeq = PlayHealthPanelHit(*this, _healthBar.Get(), _healthText.Get(), _hitGlow.Get());
}

void BreakableHealtyController::Die() {
    OnDeath.Fire();
    DisablePanel();
}

void BreakableHealtyController::EnablePanel() {
    if (_isEnabled)
        return;
    if (HealthPanel) {
        _panelTween.Kill();
        HealthPanel->gameObject().SetActive(true);
        _panelTween = engine::Tweens::Scale(*HealthPanel, 1.0f, 0.1f);
    }
    _isEnabled = true;
    SetBars();
}

void BreakableHealtyController::DisablePanel() {
    if (!_isEnabled)
        return;
    // The flag drops at once, but the object goes inactive only when the 0.1 s tween ends; an
    // EnablePanel in between kills that tween and opens the panel again.
    _isEnabled = false;
    if (!HealthPanel)
        return;
    _panelTween.Kill();
    engine::Ref<engine::Transform> panel = HealthPanel;
    _panelTween = engine::Tweens::Scale(*HealthPanel, 0.0f, 0.1f).OnComplete([panel] {
        if (panel)
            panel->gameObject().SetActive(false);
    });
}

}  // namespace Glimmets::PvP
