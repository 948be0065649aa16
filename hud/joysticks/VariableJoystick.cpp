/*
 * Turns touches into movement input and moves the ring to suit the mode. Outside Fixed mode a
 * press places the ring under the finger; in each mode it then passes the same event to DragStep.
 * HandleInput lets the ring trail the finger in Dynamic mode. IsFingerDownTriggered ties a release
 * to an accepted press.
 */
#include "hud/joysticks/VariableJoystick.h"

#include <cmath>

#include "engine/GameObject.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::Hud {

void VariableJoystick::SetMoveThreshold(float threshold) {
    moveThreshold_ = std::abs(threshold);
}

void VariableJoystick::Start() {
    Joystick::Start();
    if (auto* locator = ServiceLocator::Instance()) {
        _moveStartEvent = locator->Get<MoveStartEvent>();
        _moveEndEvent = locator->Get<MoveEndEvent>();
    }
    // The editor position is read before SetMode, which in Fixed mode writes fixedPosition to the
    // ring and would otherwise overwrite it.
    if (Stick.background)
        fixedPosition = Stick.background->anchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed && Stick.background)
        Stick.background->SetAnchoredPosition(fixedPosition);
    ShowRing(type == JoystickType::Fixed);
}

void VariableJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    if (IsDeactivated)
        return;
    if (_moveStartEvent)
        _moveStartEvent->Fire(true);
    IsFingerDownTriggered = true;
    if (joystickType != JoystickType::Fixed && Stick.background) {
        Stick.RefreshCamera();
        Stick.background->SetAnchoredPosition(
            Stick.ScreenPointToAnchoredPosition(eventData.position));
        ShowRing(true);
    }
    DragStep(eventData);
}

void VariableJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    if (!IsFingerDownTriggered)
        return;
    // Fired even when the joystick was deactivated during the press, so an accepted press still
    // gets its end event; only the base release is left out then.
    if (_moveEndEvent)
        _moveEndEvent->Fire(true);
    IsFingerDownTriggered = false;
    if (joystickType != JoystickType::Fixed)
        ShowRing(false);
    if (!IsDeactivated)
        Joystick::OnPointerUp(eventData);
}

void VariableJoystick::HandleInput(float magnitude, const engine::Vector2& normalised,
                                   const engine::Vector2& radius, engine::Camera* cam) {
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold_ && Stick.background) {
        // Only the excess over the threshold moves the ring: with threshold 1, magnitude 1.5,
        // direction (1, 0) and radius (100, 100) it shifts by 50 along x.
        const engine::Vector2 difference = normalised * (magnitude - moveThreshold_) * radius;
        Stick.background->SetAnchoredPosition(Stick.background->anchoredPosition() + difference);
    }
    Joystick::HandleInput(magnitude, normalised, radius, cam);
}

void VariableJoystick::ShowRing(bool shown) {
    if (Stick.background)
        Stick.background->gameObject().SetActive(shown);
}

}  // namespace Glimmets::Hud
