/*
 * Subscribers run with the button already non-interactable.
 */
#include "lobby/scene/BattleButton.h"

namespace Glimmets {

void BattleButton::OnClick() {
    if (_button)
        _button->SetInteractable(false);
    OnBattleButtonClick.Fire();
}

}  // namespace Glimmets
