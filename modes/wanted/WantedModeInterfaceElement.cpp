/*
 * Turning a target on or off updates this element's fields and indicator, then copies the flag to
 * the appended character's combat controller when both of those exist.
 */
#include "modes/wanted/WantedModeInterfaceElement.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"

namespace Glimmets::PvP::UI {

void WantedModeInterfaceElement::SetTarget(bool isTarget, int rewardStarCount) {
    IsTarget = isTarget;
    ShowIndicator(isTarget);
    RewardStarCount = rewardStarCount;
    if (AppendedCharacter && AppendedCharacter->CombatController)
        AppendedCharacter->CombatController->IsWantedCharacter = isTarget;
}

}  // namespace Glimmets::PvP::UI
