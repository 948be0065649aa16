#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterStateMachine;

// A tutorial character's health with its world-space bar: damage without a lower bound, the
// death callback (no guard: every hit at or below 0 calls it again), heal over time and the
// bar, number and hit tweens, which die with the controller and when it is disabled.
class TutorialCharacterHealthController : public engine::Behaviour {
public:
    engine::ListenerList<> OnDeath;
    engine::Ref<engine::GameObject> HealthPanel;
    engine::Ref<TutorialCharacterStateMachine> LastDamageDealer;
    float StartingHealth = 100;
    float Health = 100;
    bool IsHealing = false;
    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::Image> _innerHealthBar;
    engine::Ref<engine::TextLabel> _healthText;
    engine::Ref<engine::TextLabel> _damageText;
    engine::Ref<engine::Image> _hitGlow;
    engine::Ref<engine::ParticleSystem> _healingParticle;  // may be absent

    void Awake() override;
    void OnDisable() override;
    virtual void Init();
    virtual void TakeDamage(float damage, TutorialCharacterStateMachine* damageDealer);
    // The bar panel's pulse; overridden by the dummy (none) and the player (plus the hit square).
    virtual void TakeDamageAnimations();
    // The death callback, when anything listens.
    virtual void Die();

    void Enable();
    void Disable();
    void EnableHealOverTime();
    void DisableHealOverTime();
    void SetHealth(int health);
    void SetStartingHealth(int health);
    void ResetHealth();
    void Heal(float amount);
    void SetUI();
    void SetUIImmediate();
    void InitializeDamagedUI(float damage);
    void InstantKill() { Die(); }
    float GetHealth() const { return Health; }
    float GetStartingHealth() const { return StartingHealth; }
    bool IsEnabled() const { return _enabled; }

private:
    float Fraction() const { return StartingHealth > 0 ? Health / StartingHealth : 0.0f; }
    void SetHealthText();

    bool _enabled = false;
    engine::Vector3 _initialDamageTextPos{0.0f};
    engine::Tween _healOverTimeTween;
    engine::Tween _healthBarTween;
    engine::Tween _damageTextTween;
    engine::Sequence _takeDamageSeq;
};

}  // namespace Glimmets::PvP::Tutorial
