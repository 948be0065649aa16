#include "battle/interfaces/PvPUIController.h"

namespace Glimmets::PvP {

void PvPUIController::LockAllButtons() {
    SetAimJoysticksDeactivated(true);
    if (VariableJoystick) {
        VariableJoystick->Reset();
        VariableJoystick->IsDeactivated = true;
    }
}

void PvPUIController::UnlockAllButtons() {
    SetAimJoysticksDeactivated(false);
    if (VariableJoystick)
        VariableJoystick->IsDeactivated = false;
}

void PvPUIController::EnableDeadPanel() {
    SetDeadPanelShown(true);
}

void PvPUIController::DisableDeadPanel() {
    SetDeadPanelShown(false);
}

void PvPUIController::SetAimJoysticksDeactivated(bool deactivated) {
    if (AutoAttackJoystick)
        AutoAttackJoystick->IsDeactivated = deactivated;
    for (const auto& joystick : SkillJoysticks)
        if (joystick)
            joystick->IsDeactivated = deactivated;
}

void PvPUIController::SetDeadPanelShown(bool shown) {
    if (PlayerDeadPanel)
        PlayerDeadPanel->gameObject().SetActive(shown);
}

}  // namespace Glimmets::PvP
