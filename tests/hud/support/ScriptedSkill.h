#pragma once

#include <string>
#include <vector>

#include "battle/interfaces/Skill.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "engine/tween/Tween.h"

namespace Glimmets::Hud::testing {

// A skill keeping the joystick contract as a kit's skill does: it tracks the aim, turns the
// release into an aimed use, a cancel or an automatic use, and drives the joystick's icon,
// activation and cooldown overlay. Records what it did.
class ScriptedSkill : public PvP::Skill {
public:
    std::vector<engine::Vector2> aimedUses;
    std::vector<engine::Vector2> drags;
    int automaticUses = 0;
    int cancels = 0;

    void BindToTargetingJoystick(PvP::TargetingJoystick& joystick, bool isAutoAttack) override;
    void UnBindToTargetingJoystick() override;
    void Use() override { ++automaticUses; }
    // Deactivates the joystick and reports the remaining share of the cooldown every frame.
    void EnterCooldown(float seconds);

    void Init(PvP::PvPCharacterStateMachine&, const PvPGlimmetSkillData&, PvP::SkillTeam) override {
    }
    void SetSkillInfo() override {}
    void ResetSkill() override {}
    void AvailableSkillVisual() override {}
    void NonAvailableSkillVisual() override {}
    void SendProjectile(const engine::Vector3&) override {}

private:
    void CompleteCooldown();

    engine::Ref<PvP::TargetingJoystick> joystick_;
    engine::ListenerToken changedToken_ = 0;
    engine::ListenerToken setToken_ = 0;
    bool aimed_ = false;
    float remaining_ = 0;
    engine::Tween cooldown_;
};

}  // namespace Glimmets::Hud::testing
