/*
 * Holds the geometry shared by the sticks. SetUp must run first, as it finds the canvas and touch
 * area. For each drag the caller runs MeasurePointer, then ApplyDeadZone, then PlaceHandle, all
 * working on the shared `input`; the axis getters read it and snap on demand without changing it.
 */
#include "hud/joysticks/JoystickCore.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Vectors.h"
#include "engine/ui/RectTransformUtility.h"

namespace Glimmets::Hud {

void JoystickCore::SetUp(engine::GameObject& self) {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = &engine::RectTransform::Of(self);
    canvas = baseRect->canvas();
    if (!canvas)
        engine::Log::Error("The Joystick is not placed inside a canvas");
    // MeasurePointer takes the ring's position as its centre, which needs the pivot in the middle.
    if (background)
        background->SetPivot({0.5f, 0.5f});
    if (handle) {
        handle->SetAnchorMin({0.5f, 0.5f});
        handle->SetAnchorMax({0.5f, 0.5f});
        handle->SetPivot({0.5f, 0.5f});
    }
    CentreHandle();
}

engine::Vector2 JoystickCore::ScreenPointToAnchoredPosition(
    const engine::Vector2& screenPoint) const {
    engine::Vector2 local{0.0f};
    if (!baseRect || !background ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*baseRect, screenPoint,
                                                                          cam.Get(), local))
        return {0.0f, 0.0f};
    const engine::Vector2 size = baseRect->rect().size();
    // Moves the origin from the touch area's pivot to the ring's anchor. For a 400 x 200 area with
    // pivot (0.5, 0.5) and anchor (0, 0), local (-50, 20) becomes (150, 120).
    return local - background->anchorMax() * size + baseRect->pivot() * size;
}

void JoystickCore::RefreshCamera() {
    cam = canvas && canvas->renderMode() == engine::RenderMode::ScreenSpaceCamera
              ? canvas->worldCamera()
              : nullptr;
}

std::optional<JoystickCore::Measure> JoystickCore::MeasurePointer(
    const engine::PointerEventData& eventData) {
    if (!canvas || !background)
        return std::nullopt;
    RefreshCamera();
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(
        cam.Get(), background->transform().position());
    Measure measure;
    measure.radius = background->sizeDelta() * 0.5f;
    // The scale factor turns the radius into screen pixels: 100 pixels from the centre, with
    // radius 100 and scale 2, gives 0.5.
    input = (eventData.position - centre) / (measure.radius * canvas->scaleFactor());
    if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
    else if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    measure.magnitude = engine::Vec::Magnitude(input);
    // Near the centre the direction stays (0, 0) instead of dividing by almost nothing.
    if (measure.magnitude > 0.00001f)
        measure.normalised = input / measure.magnitude;
    return measure;
}

// Between the two limits the input is kept unscaled: with a dead zone of 0.2, length 0.2 becomes
// 0, 0.21 stays 0.21 and 1.5 is cut to 1.
void JoystickCore::ApplyDeadZone(const Measure& measure) {
    if (measure.magnitude <= deadZone)
        input = {0.0f, 0.0f};
    else if (measure.magnitude > 1)
        input = measure.normalised;
}

void JoystickCore::PlaceHandle(const engine::Vector2& radius) {
    if (handle)
        handle->SetAnchoredPosition(input * radius * handleRange);
}

void JoystickCore::CentreHandle() {
    if (handle)
        handle->SetAnchoredPosition({0.0f, 0.0f});
}

float JoystickCore::Horizontal() const {
    return snapX ? Snap(input.x, AxisOptions::Horizontal) : input.x;
}

float JoystickCore::Vertical() const {
    return snapY ? Snap(input.y, AxisOptions::Vertical) : input.y;
}

// Rounds to eight directions by the angle from straight up, dropping an axis within 22.5 degrees
// of the other one. Input (0.3, 0.9) lies at about 18 degrees, so horizontal is 0 and vertical 1;
// (0.6, 0.6) gives 1 on both. A single-axis stick needs no angle.
float JoystickCore::Snap(float value, AxisOptions snapAxis) const {
    if (value == 0)
        return value;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both)
        return sign;
    const float angle = engine::Vec::Angle(input, engine::Vector2(0.0f, 1.0f));
    if (snapAxis == AxisOptions::Horizontal)
        return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

}  // namespace Glimmets::Hud
