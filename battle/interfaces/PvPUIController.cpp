/*
 * Locks and unlocks the player's controls for two independent reasons, a death and a battle
 * freeze. Each reason has its own flag, and ApplyLock writes the combined result to the widgets,
 * so the end of one reason cannot release a lock the other still holds.
 */
#include "battle/interfaces/PvPUIController.h"

#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void PvPUIController::Start() {
    auto* locator = ServiceLocator::Instance();
    _freezeBattleEvent = locator ? locator->Get<FreezeBattleEvent>() : nullptr;
    if (_freezeBattleEvent)
        _freezeToken =
            _freezeBattleEvent->Subscribe([this](bool frozen) { OnFreeze(frozen); }, this);
}

void PvPUIController::OnDestroy() {
    if (_freezeBattleEvent)
        _freezeBattleEvent->UnSubscribe(_freezeToken);
}

void PvPUIController::LockAllButtons() {
    _lockedByDeath = true;
    ApplyLock(true);
}

void PvPUIController::UnlockAllButtons() {
    _lockedByDeath = false;
    // If the player dies, the battle freezes and the player then revives, the controls stay locked
    // here until OnFreeze(false) releases them.
    if (!_frozen)
        ApplyLock(false);
}

void PvPUIController::OnFreeze(bool frozen) {
    _frozen = frozen;
    // Locking again while already locked is harmless to the flags, but it resets the movement
    // stick once more.
    if (frozen)
        ApplyLock(true);
    else if (!_lockedByDeath)
        ApplyLock(false);
}

void PvPUIController::ApplyLock(bool locked) {
    SetAimJoysticksDeactivated(locked);
    if (VariableJoystick) {
        // Reset only on locking, so that input held at that moment does not carry on; unlocking
        // just clears the flag.
        if (locked)
            VariableJoystick->Reset();
        VariableJoystick->IsDeactivated = locked;
    }
    if (EvolutionButton)
        EvolutionButton->SetDeactivated(locked);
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
