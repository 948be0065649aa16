/*
 * Keeps a character's health number and draws it as a bar, a text and a damage pop-up. Damage
 * lowers the number and refreshes the display, then ends in either the death callback or the hit
 * animation. Healing repeats on a looping tween until it is disabled, and it redraws without the
 * trailing bar that damage shows. Each stored tween is killed before its replacement starts, so
 * that two never drive the same element.
 */
#include "tutorial/characters/TutorialCharacterHealthController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/characters/health/HealthPanelHit.h"
#include "engine/tween/Tweens.h"
#include "tutorial/characters/NumberText.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {
namespace {

constexpr float kHealTick = 1.0f;
// A share of StartingHealth, not of what is missing: with 200 it heals 20 per tick, so ten ticks
// fill an empty bar.
constexpr float kHealShare = 0.1f;
constexpr float kPanelTween = 0.1f;

}  // namespace

void TutorialCharacterHealthController::Awake() {
    // Read before a pop-up has moved the text, as each pop-up starts from this place.
    if (_damageText)
        _initialDamageTextPos = _damageText->transform().localPosition();
    Init();
}

void TutorialCharacterHealthController::OnDisable() {
    _healOverTimeTween.Kill();
    _healthBarTween.Kill();
    _damageTextTween.Kill();
    _takeDamageSeq.Kill();
    // Healing doesn't come back when the object is enabled again; EnableHealOverTime has to be
    // called.
    IsHealing = false;
}

void TutorialCharacterHealthController::Init() {
    if (HealthPanel)
        HealthPanel->SetActive(false);
    Enable();
}

void TutorialCharacterHealthController::TakeDamage(float damage,
                                                   TutorialCharacterStateMachine* damageDealer) {
    // A hit without a dealer keeps the last known one.
    if (damageDealer)
        LastDamageDealer = damageDealer;
    Health -= damage;
    // The display is updated before the death callback, so listeners find the final number already
    // shown. A hit of 25 at 10 health shows -15.
    SetUI();
    InitializeDamagedUI(damage);
    if (Health <= 0)
        Die();
    else
        TakeDamageAnimations();
}

void TutorialCharacterHealthController::TakeDamageAnimations() {
    _takeDamageSeq.Kill();
    _takeDamageSeq = PlayHealthPanelHit(*this, _healthBar.Get(), _healthText.Get(), _hitGlow.Get());
}

void TutorialCharacterHealthController::Die() {
    OnDeath.Fire();
}

void TutorialCharacterHealthController::Enable() {
    if (_enabled)
        return;
    _enabled = true;
    if (HealthPanel) {
        HealthPanel->SetActive(true);
        engine::Tweens::Scale(HealthPanel->transform(), 1.0f, kPanelTween);
    }
    SetUI();
}

void TutorialCharacterHealthController::Disable() {
    if (!_enabled)
        return;
    _enabled = false;
    if (!HealthPanel)
        return;
    engine::GameObject* panel = HealthPanel.Get();
    // The panel is hidden only after it has shrunk, otherwise the tween would not be seen.
    engine::Tweens::Scale(panel->transform(), 0.0f, kPanelTween).OnComplete([panel] {
        panel->SetActive(false);
    });
}

void TutorialCharacterHealthController::EnableHealOverTime() {
    IsHealing = true;
    // A second call restarts the tick instead of healing twice as fast. The loop has no end of its
    // own and goes on at full health, where Heal adds nothing.
    _healOverTimeTween.Kill();
    _healOverTimeTween =
        engine::Tweens::DelayedCall(*this, kHealTick, [this] { Heal(StartingHealth * kHealShare); })
            .SetLoops(-1)
            .SetUpdate(true);
}

void TutorialCharacterHealthController::DisableHealOverTime() {
    IsHealing = false;
    if (_healingParticle)
        _healingParticle->Stop();
    _healOverTimeTween.Kill();
}

// Sets the current health alone and does not hold it to StartingHealth, unlike Heal.
void TutorialCharacterHealthController::SetHealth(int health) {
    Health = static_cast<float>(health);
    SetUIImmediate();
}

void TutorialCharacterHealthController::SetStartingHealth(int health) {
    StartingHealth = Health = static_cast<float>(health);
    SetUI();
}

void TutorialCharacterHealthController::ResetHealth() {
    Health = StartingHealth;
    SetUI();
}

void TutorialCharacterHealthController::Heal(float amount) {
    if (_healingParticle) {
        // Looks at the health before this portion. From 95 of 100, a heal of 10 plays the
        // particles and stops at 100; the next tick finds the health full and stops them.
        if (Health >= StartingHealth)
            _healingParticle->Stop();
        else if (!_healingParticle->isPlaying())
            _healingParticle->Play();
    }
    Health = std::min(Health + amount, StartingHealth);
    SetUIImmediate();
}

// The front bar jumps to the new value while the inner one waits 0.3 seconds and then follows for
// 0.3, so the health just lost stays visible for a moment.
void TutorialCharacterHealthController::SetUI() {
    if (_healthBar)
        _healthBar->SetFillAmount(Fraction());
    _healthBarTween.Kill();
    if (_innerHealthBar)
        _healthBarTween = engine::Tweens::FillAmount(*_innerHealthBar, Fraction(), 0.3f)
                              .SetDelay(0.3f)
                              .SetEase(engine::Ease::InCubic);
    SetHealthText();
}

void TutorialCharacterHealthController::SetUIImmediate() {
    // A trailing tween from an earlier hit would otherwise pull the inner bar back to its old
    // target.
    _healthBarTween.Kill();
    for (engine::Image* bar : {_healthBar.Get(), _innerHealthBar.Get()})
        if (bar)
            bar->SetFillAmount(Fraction());
    SetHealthText();
}

void TutorialCharacterHealthController::SetHealthText() {
    // Rounds to the nearest whole number, halves away from zero: 12.5 shows 13, and 0.4 shows 0
    // although the character is still alive.
    if (_healthText)
        _healthText->SetText(std::to_string(static_cast<int>(std::lround(Health))));
}

void TutorialCharacterHealthController::InitializeDamagedUI(float damage) {
    if (!_damageText)
        return;
    engine::TextLabel* text = _damageText.Get();
    text->gameObject().SetActive(true);
    text->transform().SetLocalPosition(_initialDamageTextPos);
    text->SetText(DefaultNumber(damage));
    text->SetAlpha(1);
    // The earlier pop-up's completion would hide the text while the new number is still rising.
    _damageTextTween.Kill();
    _damageTextTween =
        engine::Tweens::LocalMoveY(text->transform(), _initialDamageTextPos.y + 0.3f, 0.5f)
            .OnComplete([text] { text->gameObject().SetActive(false); });
    engine::Tweens::Fade(*text, 0.5f, 0.5f);
}

}  // namespace Glimmets::PvP::Tutorial
