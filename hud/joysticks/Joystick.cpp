/*
 * Turns pointer events into stick input. Press and drag share DragStep, which measures the
 * pointer, filters the input, moves the knob and then notifies listeners; release returns
 * everything to zero.
 */
#include "hud/joysticks/Joystick.h"

namespace Glimmets::Hud {

void Joystick::Start() {
    Stick.SetUp(gameObject());
}

void Joystick::Reset() {
    Stick.input = {0.0f, 0.0f};
    Stick.CentreHandle();
}

void Joystick::OnPointerDown(const engine::PointerEventData& eventData) {
    DragStep(eventData);
}

void Joystick::OnDrag(const engine::PointerEventData& eventData) {
    DragStep(eventData);
}

void Joystick::OnPointerUp(const engine::PointerEventData&) {
    Reset();
}

void Joystick::HandleInput(float magnitude, const engine::Vector2& normalised,
                           const engine::Vector2& radius, engine::Camera*) {
    Stick.ApplyDeadZone({magnitude, normalised, radius});
}

void Joystick::DragStep(const engine::PointerEventData& eventData) {
    if (!IsFingerDownTriggered || IsDeactivated)
        return;
    auto measure = Stick.MeasurePointer(eventData);
    if (!measure)
        return;
    // HandleInput rewrites Stick.input, so it must run before PlaceHandle, which draws the knob
    // from that input.
    HandleInput(measure->magnitude, measure->normalised, measure->radius, Stick.cam.Get());
    Stick.PlaceHandle(measure->radius);
    OnValueChanged.Fire();
}

}  // namespace Glimmets::Hud
