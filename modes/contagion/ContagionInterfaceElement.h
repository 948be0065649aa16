#pragma once

#include "modes/framework/CharacterElement.h"

namespace Glimmets {

// Contagion's record of one character: healthy (neither flag), sick, or out (dead for good as
// this HUD counts it).
class ContagionInterfaceElement : public PvP::UI::CharacterElement {
public:
    bool IsContagion = false;
    bool IsDie = false;

    // The role: the flags, the indicators and sick effect, and the team (sick ones are team 1).
    void SetCharacterRole(bool isContagion, bool isDie);
    // The indicators and the character's sick effect together.
    void ShowIndicator(bool flag);
};

}  // namespace Glimmets
