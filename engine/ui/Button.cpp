/*
 * Routes pointer clicks through Click, so they obey its interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(const PointerEventData& /*eventData*/) {
    if (IsInteractable())
        SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData& /*eventData*/) {
    // Not conditional, so a button made non-interactable while held is still released.
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    Click();
}

}  // namespace engine
