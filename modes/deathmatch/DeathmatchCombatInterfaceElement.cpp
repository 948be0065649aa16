/*
 * Init binds the character and shows its live portrait without the border; OnDeath relies on that
 * binding to fetch the dead portrait.
 */
#include "modes/deathmatch/DeathmatchCombatInterfaceElement.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "modes/framework/CreatureSprites.h"
#include "modes/framework/HudWidgets.h"

namespace Glimmets::PvP::UI {

void DeathmatchCombatInterfaceElement::Init(PvPCharacterStateMachine& character) {
    AppendedCharacter = &character;
    HudWidgets::SetActive(DeathBorder, false);
    HudWidgets::SetSprite(ProfileImage, CreatureSprites::Profile(character));
}

void DeathmatchCombatInterfaceElement::OnDeath() {
    // With no character bound the picture stays as it is, but the border still appears.
    if (AppendedCharacter)
        HudWidgets::SetSprite(ProfileImage, CreatureSprites::DeadProfile(*AppendedCharacter));
    HudWidgets::SetActive(DeathBorder, true);
}

}  // namespace Glimmets::PvP::UI
