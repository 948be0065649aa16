/*
 * Adds a cooldown overlay to the targeting stick, hidden by Init, shown and refilled by
 * SetCooldown, and hidden again by OnCooldownComplete.
 */
#include "hud/joysticks/AutoAttackJoystick.h"

namespace Glimmets::Hud {

void AutoAttackJoystick::Init(PvP::Skill& skill) {
    TargetingJoystick::Init(skill);
    HideImage(CooldownImage.Get());
}

void AutoAttackJoystick::SetCooldown(float remainingPercent) {
    ShowCooldown(CooldownImage.Get(), remainingPercent);
}

void AutoAttackJoystick::OnCooldownComplete() {
    HideImage(CooldownImage.Get());
}

}  // namespace Glimmets::Hud
