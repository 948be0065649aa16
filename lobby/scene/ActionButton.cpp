/*
 * Ties the button's click to the subclass's OnClick for as long as the component lives.
 */
#include "lobby/scene/ActionButton.h"

namespace Glimmets {

void ActionButton::Awake() {
    if (_button)
        _button->onClick.AddListener([this] { OnClick(); }, this);
}

void ActionButton::OnDestroy() {
    if (_button)
        _button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets
