/*
 * Opens the skills, looks up the controller service and ties the given skills to the joysticks of
 * its UI; without a service or a UI nothing is bound, and the binding is not tried again here.
 */
#include "tutorial/player/TutorialPlayerSkillController.h"

#include "foundation/services/FindService.h"
#include "tutorial/joysticks/TutorialTargetingJoystick.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialUIController.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {

void TutorialPlayerSkillController::Init(const std::array<engine::Ref<TutorialSkill>, 3>& skills) {
    CanUseSkill = true;
    _tutorialControllerService = FindService<TutorialControllerService>();
    BindButtonsToSkills(skills);
}

void TutorialPlayerSkillController::BindButtonsToSkills(
    const std::array<engine::Ref<TutorialSkill>, 3>& skills) {
    auto* service = _tutorialControllerService.Get();
    auto* ui = service ? service->UIController.Get() : nullptr;
    if (!ui)
        return;
    if (skills[0] && ui->AutoAttackJoystick)
        skills[0]->BindToTargetingJoystick(*ui->AutoAttackJoystick, true);
    // Skill 1 goes to SkillJoysticks[0] and skill 2 to SkillJoysticks[1]; an empty skill, a short
    // joystick list or an empty slot skips that pair and leaves the other one alone.
    for (std::size_t i = 1; i < skills.size(); ++i)
        if (skills[i] && i - 1 < ui->SkillJoysticks.size() && ui->SkillJoysticks[i - 1])
            skills[i]->BindToTargetingJoystick(*ui->SkillJoysticks[i - 1], false);
}

}  // namespace Glimmets::PvP::Tutorial
