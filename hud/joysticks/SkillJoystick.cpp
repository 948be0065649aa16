/*
 * Extends the targeting stick with a cooldown overlay and an aim background, both hidden at Init;
 * each override runs the base step before touching its images.
 */
#include "hud/joysticks/SkillJoystick.h"

#include "engine/GameObject.h"

namespace Glimmets::Hud {

void SkillJoystick::Init(PvP::Skill& skill) {
    TargetingJoystick::Init(skill);
    HideImage(BackgroundImage.Get());
    HideImage(CooldownImage.Get());
}

void SkillJoystick::SetCooldown(float remainingPercent) {
    ShowCooldown(CooldownImage.Get(), remainingPercent);
}

void SkillJoystick::OnCooldownComplete() {
    HideImage(CooldownImage.Get());
}

// The base returns no result, so the background also appears for a press it refuses, until the
// release hides it.
void SkillJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    TargetingJoystick::OnPointerDown(eventData);
    if (BackgroundImage)
        BackgroundImage->gameObject().SetActive(true);
}

void SkillJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    TargetingJoystick::OnPointerUp(eventData);
    HideImage(BackgroundImage.Get());
}

}  // namespace Glimmets::Hud
