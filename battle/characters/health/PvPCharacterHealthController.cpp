/*
 * Turns damage, heals and changes of the maximum into reported health values, and applies the
 * values that come back to the health, the bars, the damage numbers and the death event. A change
 * goes through SendHealth to the socket controller, and UpdateHealth applies what is reported.
 * Without a socket controller SendHealth calls UpdateHealth directly, so the change is complete
 * before SendHealth returns. Init must bind Player before anything can be sent.
 */
#include "battle/characters/health/PvPCharacterHealthController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/health/HealthPanelHit.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {
namespace {

// "F0": rounded to a whole number.
std::string WholeNumber(float value) {
    // Halves round away from zero: 12.5 shows as 13.
    return std::to_string(std::lround(value));
}

bool Owns(const PvPCharacterStateMachine* player) {
    return player && player->IsOwnedLocally();
}

}  // namespace

void PvPCharacterHealthController::Awake() {
    // Each pooled damage number starts from this position, not from its own.
    if (_damageText)
        _initialDamageTextPos = _damageText->transform().localPosition();
    auto* locator = ServiceLocator::Instance();
    if (auto* service = locator ? locator->Get<PvPControllerService>() : nullptr)
        _pvpSocketController = service->SocketController;
}

void PvPCharacterHealthController::OnDisable() {
    KillTweens();
}

void PvPCharacterHealthController::OnDestroy() {
    KillTweens();
}

void PvPCharacterHealthController::KillTweens() {
    _healthBarTween.Kill();
    _healOverTimeTween.Kill();
    _takeDamageAnimationSeq.Kill();
    for (auto& entry : _damageTextPool)
        entry.Sequence.Kill();
}

float PvPCharacterHealthController::Fraction() const {
    // The negated comparison also catches a NaN maximum, and it keeps the division below from
    // dividing by zero.
    if (!(MaxHealth > 0))
        return 0;
    return std::clamp(_health / MaxHealth, 0.0f, 1.0f);
}

void PvPCharacterHealthController::Init(PvPCharacterStateMachine& player, bool sendHealth,
                                        bool revive) {
    // Maximum and current health both return to the starting health, so a buffed maximum is lost
    // here: a start of 1250.7 gives 1250 for all three.
    if (revive) {
        SetHealthValues(std::trunc(StartingHealth));
        LastDamageDealer.Reset();
        SetUI();
    }
    // Must come before the report, as SendHealth refuses to work without a Player.
    Player = &player;
    if (sendHealth)
        SendHealth(MaxHealth);
    if (HealthPanel)
        HealthPanel->gameObject().SetActive(false);
    Enable();
}

void PvPCharacterHealthController::SendHealth(float health) {
    if (!Player) {
        engine::Log::Error("OH SHIT !");
        return;
    }
    if (!Owns(Player.Get()))
        return;
    // Stored before the value goes out, so ApplyLastReport can still apply it if no echo arrives.
    _lastReport = health;
    // The direct path runs UpdateHealth inside this call, with rage off. Callers must therefore
    // have set whatever UpdateHealth reads, such as _scaledHealth, before they send.
    if (_pvpSocketController)
        _pvpSocketController->SendUserHealthUDP(Player->Id, health);
    else
        UpdateHealth(health, false, false);
}

void PvPCharacterHealthController::TakeDamage(float damage, PvPCharacterStateMachine* dealer) {
    if (dealer)
        LastDamageDealer = dealer;
    // The result is not clamped here: 20 health less 30 damage sends -10, and UpdateHealth answers
    // a negative value with a report of 0.
    SendHealth(_health - damage);
    if (_health < 0)
        SendHealth(0);
}

void PvPCharacterHealthController::ApplyLastReport() {
    // A report carries no rage, so the last known rage state is passed on unchanged. When the echo
    // did arrive, the values are equal and nothing happens.
    if (_lastReport != _health)
        UpdateHealth(_lastReport, _hadRageBefore, false);
}

// A value lower than the current one is a hit and may kill; an equal or higher one only updates
// the healing particle and the bars. Dropping non-finite values first keeps NaN out of _health,
// where later comparisons with it would all be false.
void PvPCharacterHealthController::UpdateHealth(float hp, bool hasRage, bool local) {
    if (!std::isfinite(hp)) {
        engine::Log::Error("Health update dropped: not a finite value");
        return;
    }
    const float old = _health;
    // The half-point tolerance lets a slightly rounded echo still match: 75 matches an expected
    // 75.3. The expectation is cleared by whichever update comes next, matching or not.
    const bool scaled = _scaledHealth && std::abs(hp - *_scaledHealth) < 0.5f;
    _scaledHealth.reset();
    _health = hp;
    if (hp < old) {
        if (!scaled)
            LogHit(old);
        if (hp < 0 && !local)
            SendHealth(0);
        SetUI();
        // No number is shown when rage was on at the previous update and is off in this one.
        if (hasRage || !_hadRageBefore)
            InitializeDamagedUI(old - hp);
        // Death leaves the method here, before the immediate redraw and before the rage state is
        // stored. A repeated 0 is not lower than the old value, so it does not fire OnDeath again.
        if (_health <= 0) {
            ResetRageOfOwner();
            DisableHealOverTime();
            OnDeath.Fire();
            return;
        }
        if (hasRage && !_hadRageBefore)
            TakeDamageAnimations();
    } else if (_healingParticle) {
        if (_health >= MaxHealth)
            _healingParticle->Stop();
        else if (!_healingParticle->isPlaying())
            _healingParticle->Play();
    }
    // A drop below zero has already returned above, so this is reached only when a negative health
    // stays or rises without reaching zero, such as -5 to -3.
    if (!local && _health < 0)
        SendHealth(0);
    SetUIImmediate();
    _hadRageBefore = hasRage;
}

void PvPCharacterHealthController::LogHit(float old) const {
    if (!Player || old <= 0)
        return;
    // Clamped so that overkill is not counted: going from 30 to -20 logs a loss of 30 with 0 left.
    // A dealer who is the victim itself is not named.
    const float left = std::max(_health, 0.0f);
    const auto* dealer = LastDamageDealer.Get();
    const std::string from = dealer && dealer != Player.Get() ? " to " + dealer->LogName() : "";
    engine::Log::Info(Player->LogName() + " lost " + std::to_string(static_cast<int>(old - left)) +
                      from + ": " + std::to_string(static_cast<int>(left)) + "/" +
                      std::to_string(static_cast<int>(MaxHealth)));
}

void PvPCharacterHealthController::ResetRageOfOwner() {
    if (Player && Player->RageController)
        Player->RageController->ResetRage();
}

void PvPCharacterHealthController::SetHealthValues(float health) {
    MaxHealth = StartingHealth = _health = health;
}

void PvPCharacterHealthController::SetStartingHealth(int health) {
    SetHealthValues(static_cast<float>(health));
    SetUI();
}

void PvPCharacterHealthController::SetMaxHealthWithBuff(float buffAmount) {
    const float oldMax = MaxHealth;
    // Computed from the starting health, so buffs replace each other instead of stacking: with a
    // start of 100, a buff of 0.5 gives 150 and a later one of 0.2 gives 120, not 180.
    const float newMax = StartingHealth * (1 + buffAmount);
    // With no maximum yet there is no fraction to keep: the health is left to its owner.
    if (oldMax > 0) {
        if (Player && newMax != oldMax)
            engine::Log::Info(Player->LogName() + " maximum health " + WholeNumber(oldMax) +
                              " -> " + WholeNumber(newMax));
        // Keeps the fraction: 50 of 100 becomes 75 of 150. It must be set before the send, because
        // the direct path compares against it at once.
        _scaledHealth = _health * newMax / oldMax;
        SendHealth(*_scaledHealth);
    }
    MaxHealth = newMax;
    SetUI();
}

void PvPCharacterHealthController::EnableHealOverTime() {
    if (IsHealing || IsBurning || _health <= 0 || (Player && Player->IsDead))
        return;
    IsHealing = true;
    // The maximum is read at each tick, so a buff gained while healing changes the amount per
    // tick.
    _healOverTimeTween = BattleTimers::Every(*this, 1.0f, -1, [this] { Heal(MaxHealth * 0.1f); });
}

void PvPCharacterHealthController::Heal(float amount) {
    float healed = _health + amount;
    if (healed >= MaxHealth) {
        // Reaching the maximum ends the timer. Only the part that fits is counted below: 95 of 100
        // healed by 10 adds 5 to the total.
        DisableHealOverTime();
        healed = MaxHealth;
    }
    TotalHealAmountInBattle += healed - _health;
    SendHealth(healed);
}

void PvPCharacterHealthController::DisableHealOverTime() {
    IsHealing = false;
    if (_healingParticle)
        _healingParticle->Stop();
    _healOverTimeTween.Kill();
}

void PvPCharacterHealthController::Enable() {
    if (_isEnabled)
        return;
    if (HealthPanel) {
        HealthPanel->gameObject().SetActive(true);
        // A shrink still running from Disable would otherwise end by deactivating the panel just
        // shown.
        _panelTween.Kill();
        _panelTween = engine::Tweens::Scale(*HealthPanel, 1.0f, 0.1f);
    }
    SetUI();
    _isEnabled = true;
}

void PvPCharacterHealthController::Disable() {
    if (!_isEnabled)
        return;
    _isEnabled = false;
    if (!HealthPanel)
        return;
    _panelTween.Kill();
    // The callback holds its own reference and checks it, as the panel may be gone when the shrink
    // ends.
    engine::Ref<engine::Transform> panel = HealthPanel;
    _panelTween = engine::Tweens::Scale(*HealthPanel, 0.0f, 0.1f).OnComplete([panel] {
        if (panel)
            panel->gameObject().SetActive(false);
    });
}

void PvPCharacterHealthController::SetText() {
    if (_healthText)
        _healthText->SetText(WholeNumber(_health));
}

void PvPCharacterHealthController::SetUI() {
    const float fill = Fraction();
    if (_healthBar)
        _healthBar->SetFillAmount(fill);
    // Replaces a running fill tween, so the inner bar only ever heads for the latest fraction.
    _healthBarTween.Kill();
    if (_innerHealthBar)
        _healthBarTween = engine::Tweens::FillAmount(*_innerHealthBar, fill, 0.3f)
                              .SetDelay(0.3f)
                              .SetEase(engine::Ease::InCubic);
    SetText();
}

void PvPCharacterHealthController::SetUIImmediate() {
    const float fill = Fraction();
    // A fill tween left running would overwrite the fill set below.
    _healthBarTween.Kill();
    if (_healthBar)
        _healthBar->SetFillAmount(fill);
    if (_innerHealthBar)
        _innerHealthBar->SetFillAmount(fill);
    SetText();
}

void PvPCharacterHealthController::InitializeDamagedUI(float damage) {
    if (_damageTextPool.empty())
        return;
    auto it = std::find_if(_damageTextPool.begin(), _damageTextPool.end(),
                           [](const TextPool& e) { return e.Available; });
    // With all entries busy the first one is taken over, so a burst of hits reuses labels and the
    // pool never grows.
    TextPool& entry = it == _damageTextPool.end() ? _damageTextPool.front() : *it;
    // A reused entry's running animation would otherwise fight the new one.
    entry.Sequence.Kill();
    entry.Available = false;
    engine::TextLabel* label = entry.Text.Get();
    if (!label)
        return;
    engine::Transform& t = label->transform();
    label->gameObject().SetActive(true);
    t.SetLocalPosition(_initialDamageTextPos);
    label->SetText(WholeNumber(damage));
    label->SetAlpha(1);
    // The random end point spreads numbers that all start at the same place.
    const engine::Vector3 offset(engine::Random::Range(-0.15f, 0.15f),
                                 engine::Random::Range(0.5f, 1.0f), 0);
    engine::Ref<engine::TextLabel> text = label;
    auto seq = engine::Tweens::Sequence(*this);
    seq.Append(engine::Tweens::LocalMove(t, t.localPosition() + offset, 0.5f))
        .Join(engine::Tweens::Fade(*label, 0.5f, 0.5f));
    if (_healthBarBg)
        seq.Join(engine::Tweens::PunchScale(*_healthBarBg, engine::Vector3(0.3f), 0.3f, 1, 1));
    seq.Insert(0.15f, engine::Tweens::PunchScale(t, engine::Vector3(0.3f, 0.5f, 0.3f), 0.3f, 1, 1));
    if (_healthBarBg)
        seq.Append(engine::Tweens::Scale(*_healthBarBg, 1.0f, 0.1f))
            .Join(engine::Tweens::Scale(t, 1.0f, 0.1f));
    else
        seq.Append(engine::Tweens::Scale(t, 1.0f, 0.1f));
    // Points into the vector, so _damageTextPool must not be resized while a number is animating.
    TextPool* held = &entry;
    seq.OnComplete([held, text] {
        held->Available = true;
        if (text)
            text->gameObject().SetActive(false);
    });
    entry.Sequence = seq;
}

void PvPCharacterHealthController::TakeDamageAnimations() {
    _takeDamageAnimationSeq.Kill();
    _takeDamageAnimationSeq =
        PlayHealthPanelHit(*this, _healthBar.Get(), _healthText.Get(), _hitGlow.Get());
}

}  // namespace Glimmets::PvP
