#pragma once

#include "hud/joysticks/TargetingJoystick.h"

namespace Glimmets::Hud {

// The joystick of the first or second skill: a cooldown overlay and an aim background shown
// while pressed.
class SkillJoystick : public TargetingJoystick {
public:
    engine::Ref<engine::Image> CooldownImage;
    engine::Ref<engine::Image> BackgroundImage;

    void Init(PvP::Skill& skill) override;
    void SetCooldown(float remainingPercent) override;
    void OnCooldownComplete() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace Glimmets::Hud
