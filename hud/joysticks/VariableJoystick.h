#pragma once

#include "engine/Ref.h"
#include "hud/joysticks/Joystick.h"
#include "hud/joysticks/MoveEvents.h"

namespace Glimmets::Hud {

// The movement stick of the battle and tutorial HUDs: a fixed ring, a ring shown under the
// finger at each press (Floating), or one that also follows the finger (Dynamic). Fires
// MoveStartEvent at an accepted press and MoveEndEvent at its release. Main thread only.
class VariableJoystick : public Joystick {
public:
    JoystickType joystickType = JoystickType::Fixed;
    // The ring's anchored position in Fixed mode, taken from the editor position on the first
    // frame.
    engine::Vector2 fixedPosition{0.0f};

    float MoveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float threshold);
    // Fixed puts the ring at fixedPosition and shows it; the other modes hide it.
    void SetMode(JoystickType type);

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    // In Dynamic mode a push beyond the threshold drags the ring after the finger.
    void HandleInput(float magnitude, const engine::Vector2& normalised,
                     const engine::Vector2& radius, engine::Camera* cam) override;

private:
    void ShowRing(bool shown);

    float moveThreshold_ = 1;
    engine::Ref<MoveStartEvent> _moveStartEvent;
    engine::Ref<MoveEndEvent> _moveEndEvent;
};

}  // namespace Glimmets::Hud
