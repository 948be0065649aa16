#pragma once

#include <optional>

#include "engine/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "hud/joysticks/AxisOptions.h"

namespace engine {
class GameObject;
}

namespace Glimmets::Hud {

// What every on-screen stick of the HUD shares: its editor values, its rects, the current input
// and the measuring of a pointer against the ring. The sticks hold one each and add their press
// rules around it. Main thread only.
struct JoystickCore {
    // Editor values.
    float handleRange = 1;  // knob travel as a multiple of the ring's radius
    float deadZone = 0;     // input magnitudes at or below it count as zero
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::RectTransform> background;  // the ring
    engine::Ref<engine::RectTransform> handle;      // the knob

    // Found at set-up: the touch area (the stick's own rect) and the canvas above it.
    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::Canvas> canvas;
    // The canvas's world camera in screen-space-camera mode, none otherwise; refreshed per drag.
    engine::Ref<engine::Camera> cam;
    engine::Vector2 input{0.0f};

    // One measured pointer: input's length, its direction and the ring's radius.
    struct Measure {
        float magnitude = 0;
        engine::Vector2 normalised{0.0f};
        engine::Vector2 radius{0.0f};
    };

    // Absolute editor values, the touch area and canvas of `self` (logging "The Joystick is not
    // placed inside a canvas" when there is none), the ring's pivot and the knob centred.
    void SetUp(engine::GameObject& self);
    // cam from the canvas's render mode.
    void RefreshCamera();
    // A screen point as the ring's anchored position inside the touch area; (0, 0) when the
    // point cannot be converted.
    engine::Vector2 ScreenPointToAnchoredPosition(const engine::Vector2& screenPoint) const;
    // Sets input to the pointer's offset from the ring centre in radii, restricted to the axis
    // option. None (input untouched) for a stick without canvas or ring.
    std::optional<Measure> MeasurePointer(const engine::PointerEventData& eventData);
    // The base dead-zone and unit-length rule.
    void ApplyDeadZone(const Measure& measure);
    // The knob at input x radius x handleRange.
    void PlaceHandle(const engine::Vector2& radius);
    void CentreHandle();

    // The input per axis, snapped when that axis's flag is set.
    float Horizontal() const;
    float Vertical() const;
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }

private:
    float Snap(float value, AxisOptions snapAxis) const;
};

}  // namespace Glimmets::Hud
