/*
 * Locks and unlocks the HUD's controls as a pair, skipping missing ones. Skill joysticks go
 * through Deactivate and Activate, while the movement stick gets a plain flag. No count of locks
 * is kept here, so calls do not nest.
 */
#include "tutorial/scene/TutorialUIController.h"

#include "tutorial/joysticks/TutorialTargetingJoystick.h"

namespace Glimmets::PvP::Tutorial {

void TutorialUIController::LockAllButtons() {
    if (AutoAttackJoystick)
        AutoAttackJoystick->Deactivate();
    for (const auto& joystick : SkillJoysticks)
        if (joystick)
            joystick->Deactivate();
    if (VariableJoystick)
        VariableJoystick->IsDeactivated = true;
}

void TutorialUIController::UnlockAllButtons() {
    if (AutoAttackJoystick)
        AutoAttackJoystick->Activate();
    for (const auto& joystick : SkillJoysticks)
        if (joystick)
            joystick->Activate();
    if (VariableJoystick)
        VariableJoystick->IsDeactivated = false;
}

}  // namespace Glimmets::PvP::Tutorial
