/*
 * Keeps the carrier flag, the indicators, the treasure object and the combat controller's wanted
 * flag in step for one character, skipping the parts it lacks.
 */
#include "modes/treasure_hunt/TreasureHuntInterfaceElement.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"

namespace Glimmets::PvP::UI {

void TreasureHuntInterfaceElement::SetTarget(bool isTarget) {
    IsTarget = isTarget;
    ShowIndicator(isTarget);
    if (AppendedCharacter && AppendedCharacter->CombatController)
        AppendedCharacter->CombatController->IsWantedCharacter = isTarget;
}

void TreasureHuntInterfaceElement::ShowIndicator(bool flag) {
    // The qualified name is needed: a plain ShowIndicator call would run this method again without
    // end.
    CharacterElement::ShowIndicator(flag);
    if (AppendedCharacter && AppendedCharacter->TreasureCaseObject)
        AppendedCharacter->TreasureCaseObject->SetActive(flag);
}

}  // namespace Glimmets::PvP::UI
