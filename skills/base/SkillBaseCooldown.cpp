// The cooldown of a skill, its buff arithmetic and how its joystick shows it.
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "engine/tween/Tweens.h"
#include "skills/base/SkillBase.h"

namespace Glimmets::PvP {

// The buff is a fraction taken off Cooldown: 10 with a buff of 0.2 gives 8. Without an owner or a
// buff controller it counts as 0. The result is also stored in CooldownWithBuff, so each call
// refreshes that field.
float SkillBase::CurrentCooldownWithBuff() {
    auto* owner = CharacterStateMachine.Get();
    const float buff =
        owner && owner->BuffController ? owner->BuffController->GetCooldownBuff() : 0;
    CooldownWithBuff = Cooldown - Cooldown * buff;
    return CooldownWithBuff;
}

float SkillBase::DamageWithBuff() const {
    auto* owner = CharacterStateMachine.Get();
    const float buff = owner && owner->BuffController ? owner->BuffController->GetDamageBuff() : 0;
    return Damage + Damage * buff;
}

// Divides by the cooldown under the buff of this moment, not the one in force when the cooldown
// began: 4 left of 8 gives 0.5. A total of 0 gives 0 instead of a division by zero.
float SkillBase::RemainingFraction() {
    const float total = CurrentCooldownWithBuff();
    return total > 0 ? RemainingCooldown / total : 0;
}

void SkillBase::EnterCooldown() {
    IsOnCooldown = true;
    const float total = CurrentCooldownWithBuff();
    RemainingCooldown = total;
    OnCooldownStart.Fire();
    if (auto* joystick = _bindedToJoystick ? TargetingJoystick.Get() : nullptr) {
        joystick->SetSprite(_skillData.DisabledSkillSprite);
        joystick->Deactivate();
    }
    // A tween left from an earlier cooldown would go on writing RemainingCooldown beside the new
    // one. The new one runs from total to 0 in total seconds, so the value falls by one per
    // second.
    _cooldownTween.Kill();
    _cooldownTween =
        engine::Tweens::To<float>(
            *this, [this] { return RemainingCooldown; }, [this](float r) { RemainingCooldown = r; },
            0.0f, total)
            .SetEase(engine::Ease::Linear)
            .OnUpdate([this] {
                const float fraction = RemainingFraction();
                if (auto* joystick = _bindedToJoystick ? TargetingJoystick.Get() : nullptr)
                    joystick->SetCooldown(fraction);
            })
            .OnComplete([this] { CompleteCooldown(); });
}

void SkillBase::CompleteCooldown() {
    if (!IsOnCooldown)
        return;
    RemainingCooldown = 0;
    if (auto* joystick = _bindedToJoystick ? TargetingJoystick.Get() : nullptr) {
        joystick->SetSprite(_skillData.SkillSprite);
        ActivateUnlessLocked(*joystick);
        joystick->OnCooldownComplete();
    }
    // Cleared, and the tween killed, before the event fires, so a listener sees the skill ready
    // and can enter a new cooldown that nothing here undoes.
    IsOnCooldown = false;
    _cooldownTween.Kill();
    OnCooldownComplete.Fire();
}

void SkillBase::AvailableSkillVisual() {
    if (auto* joystick = TargetingJoystick.Get()) {
        joystick->SetSprite(_skillData.SkillSprite);
        ActivateUnlessLocked(*joystick);
    }
}

void SkillBase::ActivateUnlessLocked(PvP::TargetingJoystick& joystick) const {
    auto* owner = CharacterStateMachine.Get();
    if (owner && (owner->IsFrozen() || owner->IsDead))
        return;
    joystick.Activate();
}

void SkillBase::NonAvailableSkillVisual() {
    // Drops a running cooldown without firing OnCooldownComplete; with the flag cleared, a later
    // CompleteCooldown returns at once.
    _cooldownTween.Kill();
    IsOnCooldown = false;
    RemainingCooldown = 0;
    if (auto* joystick = TargetingJoystick.Get()) {
        joystick->SetSprite(_skillData.DisabledSkillSprite);
        joystick->Deactivate();
        joystick->SetCooldown(1);
    }
}

}  // namespace Glimmets::PvP
