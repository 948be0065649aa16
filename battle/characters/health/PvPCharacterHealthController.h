#pragma once

#include <optional>
#include <vector>

#include "battle/characters/health/TextPool.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;
class PvpSocketController;

// A character's health and health panel. Health is owner-reported: damage, heals and buffs only
// send a new value; the echo (UpdateHealth) is the only place the value changes. Runs the
// out-of-combat heal over time. Every tween and timer it starts is bound to it. Main thread only.
class PvPCharacterHealthController : public engine::Behaviour {
public:
    // Raised when an applied health is 0 or below; the living states listen.
    engine::ListenerList<> OnDeath;
    engine::Ref<engine::Transform> HealthPanel;
    // The dealer of the last accepted hit that named one; cleared at revive.
    engine::Ref<PvPCharacterStateMachine> LastDamageDealer;
    bool IsHealing = false;
    bool IsBurning = false;
    float TotalHealAmountInBattle = 0;
    float MaxHealth = 0;
    float StartingHealth = 0;
    engine::Ref<engine::TextLabel> _healthText;
    std::vector<TextPool> _damageTextPool;
    engine::Ref<engine::TextLabel> _damageText;
    engine::Ref<engine::Transform> _healthBarBg;
    engine::Ref<engine::Image> _innerHealthBar;
    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::ParticleSystem> _healingParticle;
    engine::Ref<engine::Image> _hitGlow;
    engine::Ref<PvPCharacterStateMachine> Player;

    // Remembers the damage number's start and takes the sync controller of the battle service.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Binds the owner; on revive health returns to the truncated starting health; with
    // sendHealth that value is reported; the panel is shown.
    void Init(PvPCharacterStateMachine& player, bool sendHealth, bool revive);
    // Reports a value for this character; only its owning client sends.
    void SendHealth(float health);
    void SendHealth() { SendHealth(_health); }
    // The health part of an accepted hit: the dealer is remembered and the lowered value sent.
    void TakeDamage(float damage, PvPCharacterStateMachine* damageDealer);
    // Applies a reported value. Values that are not finite are dropped.
    void UpdateHealth(float hp, bool hasRage, bool local);
    // The owner applies the value it last reported itself, when that report's echo was lost.
    void ApplyLastReport();
    // Maximum = starting health × (1 + buffAmount); the health is re-sent at the same fraction.
    void SetMaxHealthWithBuff(float buffAmount);
    void SetStartingHealth(int health);
    // Sets maximum, starting and current health at once (the level's health at set-up).
    void SetHealthValues(float health);
    void EnableHealOverTime();
    void DisableHealOverTime();
    void Enable();
    void Disable();
    void Die() { OnDeath.Fire(); }

    float GetHealth() const { return _health; }
    float GetMaxHealth() const { return MaxHealth; }
    float GetStartingHealth() const { return StartingHealth; }
    bool IsPanelEnabled() const { return _isEnabled; }
    // Health over maximum for the bars: 0 when the maximum is not positive, at most 1.
    float Fraction() const;

protected:
    // The bar's hit animation.
    virtual void TakeDamageAnimations();

private:
    void Heal(float amount);
    void SetUI();
    void SetUIImmediate();
    void SetText();
    void InitializeDamagedUI(float damage);
    void ResetRageOfOwner();
    // One log line per hit: who lost how much to whom, and the health left.
    void LogHit(float old) const;
    void KillTweens();

    float _health = 0;
    float _lastReport = 0;
    // The health a change of the maximum keeps at the same fraction; the update that brings it
    // is no hit and logs none.
    std::optional<float> _scaledHealth;
    engine::Ref<PvpSocketController> _pvpSocketController;
    engine::Tween _healthBarTween;
    engine::Tween _healOverTimeTween;
    engine::Tween _panelTween;
    engine::Sequence _takeDamageAnimationSeq;
    engine::Vector3 _initialDamageTextPos{0.0f};
    bool _isEnabled = false;
    bool _hadRageBefore = false;
};

}  // namespace Glimmets::PvP
