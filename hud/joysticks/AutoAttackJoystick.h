#pragma once

#include "hud/joysticks/TargetingJoystick.h"

namespace Glimmets::Hud {

// The basic attack's joystick, with a cooldown overlay.
class AutoAttackJoystick : public TargetingJoystick {
public:
    engine::Ref<engine::Image> CooldownImage;

    void Init(PvP::Skill& skill) override;
    void SetCooldown(float remainingPercent) override;
    void OnCooldownComplete() override;
};

}  // namespace Glimmets::Hud
