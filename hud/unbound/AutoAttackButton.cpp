/*
 * Links a button's click to the use of one skill; Init must run first, as it stores the skill and
 * adds the listener that OnDestroy removes.
 */
#include "hud/unbound/AutoAttackButton.h"

namespace Glimmets::PvP {

void AutoAttackButton::Init(Skill& autoAttack) {
    _autoAttack = &autoAttack;
    if (_button) {
        // The earlier listener goes first, so a repeated Init does not fire the skill twice per
        // click.
        _button->onClick.RemoveListener(_clickToken);
        _clickToken = _button->onClick.AddListener([this] { OnClick(); }, this);
    }
}

void AutoAttackButton::EnableButton() {
    if (_button)
        _button->SetInteractable(true);
}

void AutoAttackButton::DisableButton() {
    if (_button)
        _button->SetInteractable(false);
}

void AutoAttackButton::OnClick() {
    if (_autoAttack && !_autoAttack->IsOnCooldown)
        _autoAttack->Use();
}

void AutoAttackButton::OnDestroy() {
    if (_button)
        _button->onClick.RemoveListener(_clickToken);
}

}  // namespace Glimmets::PvP
