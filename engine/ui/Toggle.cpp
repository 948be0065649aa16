/*
 * Flips the switch on interactable clicks through SetIsOn, which stores the state before notifying
 * listeners.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on)
        return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

}  // namespace engine
