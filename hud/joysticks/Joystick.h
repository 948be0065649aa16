#pragma once

#include "battle/interfaces/VariableJoystick.h"
#include "engine/ListenerList.h"
#include "engine/ui/PointerHandlers.h"
#include "hud/joysticks/JoystickCore.h"

namespace Glimmets::Hud {

// A general on-screen stick on a UI element: dead zone, axis restriction, snapping and handle
// range. The battle reads any stick through PvP::VariableJoystick. The base press sets no
// finger flag, so a bare Joystick only reports through its derived sticks. Main thread only.
class Joystick : public PvP::VariableJoystick,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // Editor values, rects and the current input.
    JoystickCore Stick;
    // An accepted press is in progress.
    bool IsFingerDownTriggered = false;
    // After every drag step; nothing in the game listens.
    engine::ListenerList<> OnValueChanged;

    float Horizontal() const override { return Stick.Horizontal(); }
    float Vertical() const override { return Stick.Vertical(); }
    engine::Vector2 Direction() const { return Stick.Direction(); }
    // Knob to the centre and input zero; the flags stay.
    void Reset() override;

    // First frame: the stick's set-up.
    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) final;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    virtual void HandleInput(float magnitude, const engine::Vector2& normalised,
                             const engine::Vector2& radius, engine::Camera* cam);
    // Measures the pointer while an accepted press is in progress and the stick is active.
    void DragStep(const engine::PointerEventData& eventData);
};

}  // namespace Glimmets::Hud
