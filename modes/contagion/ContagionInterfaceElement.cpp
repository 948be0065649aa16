/*
 * Turns a role into what the battle shows. SetCharacterRole stores both flags, but the indicators,
 * the sick effect and the team follow isContagion alone, so an out character set with (false,
 * true) is unmarked and on team 0.
 */
#include "modes/contagion/ContagionInterfaceElement.h"

#include "battle/characters/PvPCharacterStateMachine.h"

namespace Glimmets {

void ContagionInterfaceElement::SetCharacterRole(bool isContagion, bool isDie) {
    IsDie = isDie;
    IsContagion = isContagion;
    ShowIndicator(isContagion);
    if (AppendedCharacter)
        AppendedCharacter->Team = isContagion ? 1 : 0;
}

void ContagionInterfaceElement::ShowIndicator(bool flag) {
    CharacterElement::ShowIndicator(flag);
    auto* sick = AppendedCharacter ? AppendedCharacter->SickParticle.Get() : nullptr;
    if (!sick)
        return;
    if (flag)
        sick->Play();
    else
        sick->Stop();
}

}  // namespace Glimmets
