/*
 * Follows one skill's cooldown events and turns a held press into opening the targeting joystick.
 * Init subscribes to the skill, the cooldown handlers keep _isOnCooldown and the overlay up to
 * date, and OnPointerDown refuses presses while that flag is set. A press starts a delayed call,
 * which a release kills.
 */
#include "hud/unbound/SkillButton.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::UI {

void SkillButton::Init(Skill& skill, int) {
    // Must come before _skill and the tokens are overwritten, as they are what finds the previous
    // skill's listeners.
    RemoveSkillListeners();
    _skill = &skill;
    _remainingToken = skill.OnRemainingCooldownSet.Add([this](float r) { OnCooldownSet(r); }, this);
    _completeToken = skill.OnCooldownComplete.Add([this] { OnCooldownComplete(); }, this);
    _startToken = skill.OnCooldownStart.Add([this] { OnCooldownStart(); }, this);
}

void SkillButton::RemoveSkillListeners() {
    if (!_skill)
        return;
    _skill->OnRemainingCooldownSet.Remove(_remainingToken);
    _skill->OnCooldownComplete.Remove(_completeToken);
    _skill->OnCooldownStart.Remove(_startToken);
}

void SkillButton::OnDisable() {
    RemoveSkillListeners();
}

void SkillButton::EnableButton() {
    if (_button)
        _button->SetInteractable(true);
}

void SkillButton::DisableButton() {
    if (_button)
        _button->SetInteractable(false);
}

void SkillButton::OnPointerDown(const engine::PointerEventData&) {
    // This component receives the pointer events itself, so it has to check the button's
    // interactable state on its own.
    if (!_button || !_button->interactable() || _isOnCooldown)
        return;
    _isTargetingActivated = true;
    _targeterUIOpener.Kill();
    _targeterUIOpener = engine::Tweens::DelayedCall(*this, 0.2f, [this] {
        if (OnActivateTelemetry)
            OnActivateTelemetry();
        if (_targetingJoystick)
            _targetingJoystick->gameObject().SetActive(true);
        if (_exitButton)
            _exitButton->gameObject().SetActive(true);
    });
}

void SkillButton::OnPointerUp(const engine::PointerEventData&) {
    if (!_isTargetingActivated)
        return;
    _isTargetingActivated = false;
    // A release within 0.2 s stops the opening, so a short tap does not bring up the joystick.
    _targeterUIOpener.Kill();
    if (_exitButton)
        _exitButton->gameObject().SetActive(false);
}

void SkillButton::OnCooldownStart() {
    _isOnCooldown = true;
    if (_cooldownImage) {
        _cooldownImage->SetFillAmount(1);
        _cooldownImage->gameObject().SetActive(true);
    }
}

void SkillButton::OnCooldownSet(float remainingCooldown) {
    const float cooldown = _skill ? _skill->CooldownWithBuff : 0;
    // With 3 s left of a 12 s cooldown the fill is 0.25; the check avoids a division by zero.
    if (_cooldownImage)
        _cooldownImage->SetFillAmount(cooldown > 0 ? remainingCooldown / cooldown : 0);
}

void SkillButton::OnCooldownComplete() {
    _isOnCooldown = false;
    if (_cooldownImage)
        _cooldownImage->gameObject().SetActive(false);
    // The button comes to rest at scale 0.7, by way of 0.8, after 0.2 s.
    engine::Tweens::Sequence(*this)
        .Append(engine::Tweens::Scale(transform(), 0.8f, 0.1f))
        .Append(engine::Tweens::Scale(transform(), 0.7f, 0.1f));
}

}  // namespace Glimmets::PvP::UI
