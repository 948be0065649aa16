/*
 * Shows a mode's name and catalogue icon, skipping a widget that is not set.
 */
#include "lobby/modes/ModesButton.h"

namespace Glimmets {

void ModesButton::SetGui(const GameModeData& data) {
    if (_nameText)
        _nameText->SetText(data.GameMode.GameModeName);
    if (_modeImage)
        _modeImage->SetSprite(data.Icon);
}

}  // namespace Glimmets
