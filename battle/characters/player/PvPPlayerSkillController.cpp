/*
 * Pairs the player's three skill slots with HUD joysticks and opens or closes skill use around
 * death. Init overwrites the stored skills, so UnBindButtonsToSkills has to run before it when
 * skills are replaced; afterwards the old ones can no longer be reached.
 */
#include "battle/characters/player/PvPPlayerSkillController.h"

#include "battle/interfaces/PvPUIController.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPControllerService.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void PvPPlayerSkillController::Init(const std::array<engine::Ref<Skill>, 3>& skills) {
    // Set before the HUD lookup, so skills count as usable even when no joystick can be bound.
    CanUseSkill = true;
    _currentSkills = skills;
    auto* locator = ServiceLocator::Instance();
    auto* service = locator ? locator->Get<PvPControllerService>() : nullptr;
    auto* ui = service ? service->UIController.Get() : nullptr;
    if (!ui)
        return;
    for (std::size_t i = 0; i < _currentSkills.size(); ++i) {
        Skill* skill = _currentSkills[i].Get();
        if (!skill)
            continue;
        // Slot 0 is tested first because i - 1 is unsigned and would wrap around. Slot 2 gets
        // SkillJoysticks[1], or nothing if the HUD has fewer.
        TargetingJoystick* joystick = i == 0 ? ui->AutoAttackJoystick.Get()
                                      : i - 1 < ui->SkillJoysticks.size()
                                          ? ui->SkillJoysticks[i - 1].Get()
                                          : nullptr;
        if (joystick)
            skill->BindToTargetingJoystick(*joystick, i == 0);
    }
}

void PvPPlayerSkillController::UnBindButtonsToSkills() {
    for (const auto& skill : _currentSkills)
        if (skill)
            skill->UnBindToTargetingJoystick();
}

void PvPPlayerSkillController::OnDeath() {
    CanUseSkill = false;
    for (const auto& skill : _currentSkills)
        if (skill)
            skill->ResetSkill();
}

}  // namespace Glimmets::PvP
