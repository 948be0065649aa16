#pragma once

#include <string>

#include "battle/interfaces/TargetingJoystick.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "hud/joysticks/JoystickCore.h"

namespace Glimmets::PvP {
class PvPControllerService;
}

namespace Glimmets::Hud {

// The aim joystick of one skill: a press places the ring under the finger, each drag reports
// the aim vector through OnValueChanged and the release reports the final one through
// OnValueSet. Presses and drags count only while the joystick is active and the local player's
// skill controller allows skills; every release ends the press, reported or not. Deactivated
// from the moment it wakes until its skill binds it. Main thread only; owns its tweens.
class TargetingJoystick : public PvP::TargetingJoystick,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
public:
    // Editor values, rects and the current input.
    JoystickCore Stick;
    engine::Ref<engine::Image> SkillImage;  // the skill icon
    engine::Ref<engine::Image> _handleImage;
    engine::Color _pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    bool IsFingerDownTriggered = false;

    float Horizontal() const { return Stick.Horizontal(); }
    float Vertical() const { return Stick.Vertical(); }
    engine::Vector2 Direction() const { return Stick.Direction(); }

    void Init(PvP::Skill& skill) override;
    void SetSprite(const std::string& sprite) override;
    // Knob to the centre at once, the ring back in 0.1 s and the knob's colour back in 0.1 s;
    // the input stays.
    void Reset() override;

    // This joystick as a T when it is one, otherwise null.
    template <class T>
    T* GetType() {
        return dynamic_cast<T*>(this);
    }

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) final;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    virtual void GetEvents();
    virtual void HandleInput(float magnitude, const engine::Vector2& normalised,
                             const engine::Vector2& radius, engine::Camera* cam);
    // Hooks of the tutorial's joysticks; nothing here.
    virtual void SendFingerDownEvent() {}
    virtual void SendFingerUpEvent() {}
    // Whether the local player's skill controller allows skills now.
    virtual bool PlayerMayUseSkills() const;
    // The stick's set-up of Init without a skill: rects, canvas, ring position, knob colour.
    void SetUpStick();

    // The cooldown overlay of the concrete joysticks: shown with fill 1 - remaining, or hidden.
    static void ShowCooldown(engine::Image* overlay, float remainingPercent);
    static void HideImage(engine::Image* image);

private:
    void DragStep(const engine::PointerEventData& eventData);
    void TweenHandleColor(const engine::Color& color);

    engine::Color _defaultHandleColor = engine::Color::white;
    engine::Vector2 _initialBackgroundPos{0.0f};
    engine::Tween _returnToOriginalPosTween;
    engine::Tween _handleColorSetTween;
    engine::Ref<PvP::PvPControllerService> _pvpControllerService;
};

}  // namespace Glimmets::Hud
