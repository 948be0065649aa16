/*
 * Keeps the health value and mirrors it in two bars, a label and a floating number. Changes to
 * health end in SetUI, which redraws from Health and StartingHealth, and a hit then shows its
 * number and leads to either Die or the subclass's hit animation. Enable and Disable pop the panel
 * in and out, guarded by _isEnabled so that repeated calls do nothing. Taking damage does not open
 * the panel; the caller does that with Enable.
 */
#include "devtools/prototype/HealthController.h"

#include "devtools/DecimalText.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
namespace {

constexpr float kDamageRise = 0.3f;
constexpr float kDamageSeconds = 0.5f;
constexpr float kDamageFade = 0.5f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kLabelPunchAt = 0.15f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void HealthController::Awake() {
    Health = StartingHealth;
    // Remembered once, because ShowDamage moves the label and needs the resting place to start
    // from.
    if (_damageText)
        _initialDamageTextPos = _damageText->transform().localPosition();
    if (HealthPanel)
        HealthPanel->gameObject().SetActive(false);
    // Set to true so that Disable does not return early. It then clears the flag and shrinks the
    // hidden panel to 0, the size from which Enable grows it.
    _isEnabled = true;
    Disable();
}

void HealthController::OnDisable() {
    _healthBarTween.Kill();
    _damageUISeq.Kill();
}

void HealthController::Enable() {
    if (_isEnabled)
        return;
    _isEnabled = true;
    if (HealthPanel) {
        HealthPanel->gameObject().SetActive(true);
        engine::Tweens::Scale(*HealthPanel, 1.0f, kPopSeconds);
    }
    SetUI();
}

void HealthController::Disable() {
    if (!_isEnabled)
        return;
    _isEnabled = false;
    if (!HealthPanel)
        return;
    // The callback holds a reference to the panel and checks it, as the panel may be gone when the
    // tween ends.
    engine::Ref<engine::Transform> panel = HealthPanel;
    engine::Tweens::Scale(*HealthPanel, 0.0f, kPopSeconds).OnComplete([panel] {
        if (panel)
            panel->gameObject().SetActive(false);
    });
}

void HealthController::SetUI() {
    // A starting health of 0 gives an empty bar instead of a division by zero.
    const float ratio = StartingHealth != 0 ? Health / StartingHealth : 0.0f;
    if (_healthBar)
        _healthBar->SetFillAmount(ratio);
    // Stops the earlier tween first, or two of them would drive the same bar towards different
    // values. After quick hits the delay starts again, and the inner bar moves once to the latest
    // ratio.
    _healthBarTween.Kill();
    if (_innerHealthBar)
        _healthBarTween = engine::Tweens::FillAmount(*_innerHealthBar, ratio, kInnerBarSeconds)
                              .SetDelay(kInnerBarDelay)
                              .SetEase(engine::Ease::InCubic);
    if (_healthText)
        _healthText->SetText(PvP::DecimalText(Health));
}

void HealthController::SetHealth(int health) {
    // Sets the maximum along with the current value, so the bar is full after this call.
    StartingHealth = Health = static_cast<float>(health);
    SetUI();
    Disable();
}

void HealthController::ResetHealth() {
    Health = StartingHealth;
    SetUI();
    Disable();
}

void HealthController::TakeDamage(float damage) {
    Health -= damage;
    // The bars and the number are updated before Die, so OnDeath finds them already showing the
    // last hit. With 10 health, a hit of 25 leaves -15.
    SetUI();
    ShowDamage(damage);
    if (Health <= 0)
        Die();
    else
        TakeDamageAnimations();
}

void HealthController::ShowDamage(float damage) {
    auto* label = _damageText.Get();
    if (!label)
        return;
    // A new hit cuts off the number still floating, which may be half faded and part of the way
    // up, so position and alpha are set again below.
    _damageUISeq.Kill();
    label->gameObject().SetActive(true);
    label->transform().SetLocalPosition(_initialDamageTextPos);
    label->SetText(PvP::DecimalText(damage));
    label->SetAlpha(1);
    engine::Ref<engine::TextLabel> labelRef = label;
    auto sequence = engine::Tweens::Sequence(*this);
    auto& text = label->transform();
    // The rise and fade run from 0 to 0.5 seconds, with the bar's punch beside them. The label's
    // punch is inserted from 0.15 to 0.45, inside the rise, and the scales settle from 0.5 to 0.6
    // before the label is hidden.
    sequence
        .Append(
            engine::Tweens::LocalMoveY(text, _initialDamageTextPos.y + kDamageRise, kDamageSeconds))
        .Join(engine::Tweens::Fade(*label, kDamageFade, kDamageSeconds));
    if (_healthBarBg)
        sequence.Join(
            engine::Tweens::PunchScale(*_healthBarBg, {0.3f, 0.3f, 0.3f}, kPunchSeconds, 1, 1));
    sequence.Insert(kLabelPunchAt,
                    engine::Tweens::PunchScale(text, {0.3f, 0.5f, 0.3f}, kPunchSeconds, 1, 1));
    sequence.Append(engine::Tweens::Scale(text, 1.0f, kSettleSeconds));
    if (_healthBarBg)
        sequence.Join(engine::Tweens::Scale(*_healthBarBg, 1.0f, kSettleSeconds));
    sequence.AppendCallback([labelRef] {
        if (labelRef)
            labelRef->gameObject().SetActive(false);
    });
    _damageUISeq = sequence;
}

void HealthController::Die() {
    // InstantKill comes straight here, so OnDeath can run while Health is still above 0.
    if (OnDeath)
        OnDeath();
}

}  // namespace Glimmets
