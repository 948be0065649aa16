#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class Skill;

// Binds the local player's current skills to the HUD's joysticks: skill 0 to the auto-attack
// joystick, skill i to skill joystick i - 1. The joysticks start a use only while CanUseSkill.
class PvPPlayerSkillController : public engine::Behaviour {
public:
    bool CanUseSkill = false;

    void Init(const std::array<engine::Ref<Skill>, 3>& skills);
    void UnBindButtonsToSkills();
    void OnDeath();
    void OnRevive() { CanUseSkill = true; }
    const std::array<engine::Ref<Skill>, 3>& CurrentSkills() const { return _currentSkills; }

private:
    std::array<engine::Ref<Skill>, 3> _currentSkills;
};

}  // namespace Glimmets::PvP
