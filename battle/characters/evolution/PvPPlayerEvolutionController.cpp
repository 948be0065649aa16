/*
 * Connects the local player's evolution to the button in the battle UI. Init finds the button,
 * binds it to the creature's evolve controller and keeps it; without it the later calls do
 * nothing. The button recharges either by cooldown or by an attack bar filled from damage dealt,
 * as the remote config decides. A recharge asked for while the character is dead is remembered and
 * started by OnRevive.
 */
#include "battle/characters/evolution/PvPPlayerEvolutionController.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPControllerService.h"
#include "foundation/services/ServiceLocator.h"
#include "online/config/RemoteConfig.h"

namespace Glimmets::PvP {

// Read from the config at each call, so the recharge and the bar filling follow its current value.
bool PvPPlayerEvolutionController::ActivatedEvolveButtonWithCooldown() {
    auto& config = RemoteConfig::GetInstance();
    return config.GetRemoteBoolValue(config.ActiavtedWithCooldownButton);
}

bool PvPPlayerEvolutionController::CharacterAlive() const {
    return _pvPCharacterStateMachine && !_pvPCharacterStateMachine->IsDead;
}

void PvPPlayerEvolutionController::Init(PvPCharacterStateMachine& character,
                                        GlimmetEvolveController& evolve) {
    _pvPCharacterStateMachine = &character;
    _glimmetEvolveController = &evolve;
    auto* locator = ServiceLocator::Instance();
    _pvpControllerService = locator ? locator->Get<PvPControllerService>() : nullptr;
    auto* ui = _pvpControllerService ? _pvpControllerService->UIController.Get() : nullptr;
    // Returning here leaves _evolutionButton unset, the state the other methods test for.
    if (!ui || !ui->EvolutionButton)
        return;
    ui->EvolutionButton->gameObject().SetActive(true);
    if (ui->SkillJoysticks.size() > 1 && ui->SkillJoysticks[1])
        ui->SkillJoysticks[1]->gameObject().SetActive(false);
    evolve.BindToButton(*ui->EvolutionButton);
    _evolutionButton = ui->EvolutionButton;
}

void PvPPlayerEvolutionController::SetAICanEvolveCondition() {
    if (!_evolutionButton)
        return;
    // Reached, for example, when the evolution timer runs out on a dead character. Several
    // requests while dead collapse into one pending recharge.
    if (!CharacterAlive()) {
        _chargePending = true;
        return;
    }
    if (ActivatedEvolveButtonWithCooldown())
        _evolutionButton->SetCoolDown(_pvPCharacterStateMachine->EvolutionCoolDown);
    else
        _evolutionButton->SetAttackBar();
}

void PvPPlayerEvolutionController::OnRevive() {
    if (!_chargePending)
        return;
    // Cleared before the call, because SetAICanEvolveCondition sets it again if the character
    // still counts as dead. Clearing it afterwards would lose that request. IsDead must therefore
    // already be false for the recharge to start here.
    _chargePending = false;
    SetAICanEvolveCondition();
}

void PvPPlayerEvolutionController::SetEvolutionDuration() {
    if (_evolutionButton && CharacterAlive())
        _evolutionButton->SetEvolutionDuration(_pvPCharacterStateMachine->EvolutionDuration);
}

void PvPPlayerEvolutionController::FillEvolutionBar(float evolvePointAmount) {
    // In cooldown mode damage adds nothing, since time alone recharges the button.
    if (!_evolutionButton || !CharacterAlive() || ActivatedEvolveButtonWithCooldown())
        return;
    auto& config = RemoteConfig::GetInstance();
    if (config.GetRemoteBoolValue(config.PlayerEvolveActive))
        _evolutionButton->FillEvolutionBar(evolvePointAmount);
}

}  // namespace Glimmets::PvP
