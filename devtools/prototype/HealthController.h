#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class TextLabel;
class Transform;
}  // namespace engine

namespace Glimmets {

// The prototype creature's health with a pop-up panel: an immediate bar, an inner bar that
// follows after a delay, and a floating damage number. Health is not clamped at 0. Its tweens
// die with it and stop when it is disabled.
class HealthController : public engine::Behaviour {
public:
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kInnerBarDelay = 0.3f;
    static constexpr float kInnerBarSeconds = 0.3f;

    std::function<void()> OnDeath;
    engine::Ref<engine::Transform> HealthPanel;
    float StartingHealth = 100;
    engine::Ref<engine::TextLabel> _healthText;
    engine::Ref<engine::TextLabel> _damageText;
    engine::Ref<engine::Transform> _healthBarBg;
    engine::Ref<engine::Image> _innerHealthBar;
    engine::Ref<engine::Image> _healthBar;
    float Health = 0;
    engine::Tween _healthBarTween;
    engine::Sequence _damageUISeq;
    engine::Vector3 _initialDamageTextPos{0.0f};
    bool _isEnabled = false;

    void Awake() override;
    void OnDisable() override;

    void Enable();
    void Disable();
    void SetUI();
    void SetHealth(int health);
    void ResetHealth();
    float GetHealth() const { return Health; }
    virtual void TakeDamage(float damage);
    virtual void Die();
    void InstantKill() { Die(); }

protected:
    virtual void TakeDamageAnimations() = 0;

private:
    void ShowDamage(float damage);
};

// The creature's health controller; it plays nothing on a hit.
class GlimmetHealthController : public HealthController {
public:
    // Sets the health without refreshing the panel.
    void OverrideHealth(int health) { Health = static_cast<float>(health); }

protected:
    void TakeDamageAnimations() override {}
};

}  // namespace Glimmets
