/*
 * Adds the finger flag around the base stick's press handling.
 */
#include "hud/joysticks/FixedJoystick.h"

namespace Glimmets::Hud {

void FixedJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    if (IsDeactivated)
        return;
    // Set before the base call, whose DragStep does nothing without it.
    IsFingerDownTriggered = true;
    Joystick::OnPointerDown(eventData);
}

void FixedJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    if (!IsFingerDownTriggered)
        return;
    IsFingerDownTriggered = false;
    if (!IsDeactivated)
        Joystick::OnPointerUp(eventData);
}

}  // namespace Glimmets::Hud
