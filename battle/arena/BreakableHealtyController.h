#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// The health and health panel of a breakable object: bars, health number, floating damage
// number and hit flash. Full health and the panel shown again whenever it is enabled. Its tweens
// die with it; hiding the panel never hides it once it has been shown again. Main thread only.
class BreakableHealtyController : public engine::Behaviour {
public:
    // Raised when a hit takes the health to 0 or below.
    engine::ListenerList<> OnDeath;
    engine::Ref<engine::Transform> HealthPanel;
    float MaxHealth = 1;
    float Health = 1;
    // The latest dealer a hit named.
    engine::Ref<PvPCharacterStateMachine> LastDamageDealer;
    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::Image> _innerHealthBar;
    engine::Ref<engine::TextLabel> _healthText;
    engine::Ref<engine::TextLabel> _damageText;
    engine::Ref<engine::Image> _hitGlow;
    engine::Ref<engine::Transform> _healthBarBg;

    // Remembers where the damage number rests.
    void Awake() override;
    void OnEnable() override;

    // A hit; the dealer may be null.
    void TakeDamage(float damage, PvPCharacterStateMachine* damageDealer);
    bool IsPanelEnabled() const { return _isEnabled; }
    // Health over maximum: 0 when the maximum is not positive.
    float Fraction() const;

protected:
    virtual void TakeDamageAnimations();
    // Raises OnDeath, then hides the panel.
    virtual void Die();

private:
    void EnablePanel();
    void DisablePanel();
    void SetBars();
    void ShowDamageNumber(float damage);

    engine::Vector3 _initialDamageTextPos{0.0f};
    bool _isEnabled = false;
    engine::Tween _innerBarTween;
    engine::Tween _panelTween;
    engine::Sequence _damageTextSeq;
    engine::Sequence _hitSeq;
};

}  // namespace Glimmets::PvP
