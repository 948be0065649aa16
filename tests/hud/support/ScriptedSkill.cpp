/*
 * Drives a targeting joystick the way a skill does and tallies what the joystick reports. Binding
 * subscribes to its drag and release signals, and the aim flag links the two: drags set it, the
 * release reads and clears it. A cooldown switches the icon, blocks the stick and feeds its
 * overlay from a linear tween until completion restores everything.
 */
#include "tests/hud/support/ScriptedSkill.h"

#include "engine/math/Vectors.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::Hud::testing {

void ScriptedSkill::BindToTargetingJoystick(PvP::TargetingJoystick& joystick, bool) {
    joystick_ = &joystick;
    joystick.Init(*this);
    changedToken_ = joystick.OnValueChanged.Add(
        [this](engine::Vector2 input) {
            drags.push_back(input);
            if (engine::Vec::Magnitude(input) > 0)
                aimed_ = true;
        },
        this);
    setToken_ = joystick.OnValueSet.Add(
        [this](engine::Vector2 input) {
            // A release away from the centre is an aimed use. At the centre it is a cancel if an
            // earlier drag had left the centre, otherwise an automatic use.
            if (engine::Vec::Magnitude(input) > 0)
                aimedUses.push_back(input);
            else if (aimed_)
                ++cancels;
            else
                Use();
            aimed_ = false;
        },
        this);
    joystick.SetSprite("skill");
    joystick.SkillIndex = static_cast<int>(SkillType);
}

void ScriptedSkill::UnBindToTargetingJoystick() {
    if (!joystick_)
        return;
    joystick_->OnValueChanged.Remove(changedToken_);
    joystick_->OnValueSet.Remove(setToken_);
}

void ScriptedSkill::EnterCooldown(float seconds) {
    IsOnCooldown = true;
    CooldownWithBuff = seconds;
    OnCooldownStart.Fire();
    if (joystick_) {
        joystick_->SetSprite("skill_disabled");
        joystick_->Deactivate();
    }
    remaining_ = seconds;
    cooldown_ = engine::Tweens::To<float>(
                    *this, [this] { return remaining_; },
                    [this](float r) {
                        remaining_ = r;
                        // A cooldown may run with no joystick bound. The overlay gets the share
                        // left: 3 of 5 seconds gives 0.6.
                        if (joystick_)
                            joystick_->SetCooldown(r / CooldownWithBuff);
                    },
                    0.0f, seconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { CompleteCooldown(); });
}

void ScriptedSkill::CompleteCooldown() {
    remaining_ = 0;
    if (joystick_) {
        joystick_->SetSprite("skill");
        joystick_->Activate();
        joystick_->OnCooldownComplete();
    }
    // Cleared after the joystick is active again and before the signal fires, so listeners find
    // both ready.
    IsOnCooldown = false;
    OnCooldownComplete.Fire();
}

}  // namespace Glimmets::Hud::testing
