/*
 * Turns a press, drag and release into skill aiming. Init must run before the stick takes presses.
 * A press moves the ring under the finger, drags report the filtered input through OnValueChanged,
 * and the release reports the last input through OnValueSet. Each stage asks again whether the
 * player may use skills, so permission lost during a press stops further reports.
 */
#include "hud/joysticks/TargetingJoystick.h"

#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::Hud {

// Locked until Init has supplied the skill, the service and the stick's set-up.
void TargetingJoystick::Awake() {
    IsDeactivated = true;
}

void TargetingJoystick::GetEvents() {
    auto* locator = ServiceLocator::Instance();
    _pvpControllerService = locator ? locator->Get<PvP::PvPControllerService>() : nullptr;
}

void TargetingJoystick::Init(PvP::Skill& skill) {
    Skill = &skill;
    GetEvents();
    SetUpStick();
    IsDeactivated = false;
}

// Records the ring's resting place and the knob's colour for Reset. Running it while the ring is
// displaced would make that spot the new resting place.
void TargetingJoystick::SetUpStick() {
    Stick.SetUp(gameObject());
    if (Stick.background)
        _initialBackgroundPos = Stick.background->anchoredPosition();
    if (_handleImage)
        _defaultHandleColor = _handleImage->color();
}

void TargetingJoystick::SetSprite(const std::string& sprite) {
    if (SkillImage)
        SkillImage->SetSprite(sprite);
}

// Leaves Stick.input alone, because OnPointerUp still has to report it after this call.
void TargetingJoystick::Reset() {
    Stick.CentreHandle();
    _returnToOriginalPosTween.Kill();
    if (Stick.background)
        _returnToOriginalPosTween =
            engine::Tweens::AnchorPosition(*Stick.background, _initialBackgroundPos, 0.1f);
    TweenHandleColor(_defaultHandleColor);
}

void TargetingJoystick::TweenHandleColor(const engine::Color& color) {
    _handleColorSetTween.Kill();
    if (_handleImage)
        _handleColorSetTween = engine::Tweens::Tint(*_handleImage, color, 0.1f);
}

// Looks the player up on each call, and a missing link anywhere in the chain counts as no.
bool TargetingJoystick::PlayerMayUseSkills() const {
    auto* roster = _pvpControllerService ? _pvpControllerService->CombatController.Get() : nullptr;
    auto* player = roster ? roster->InstantiatedPlayer.Get() : nullptr;
    auto* skills = player ? player->SkillController.Get() : nullptr;
    return skills && skills->CanUseSkill;
}

void TargetingJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    if (IsDeactivated || !PlayerMayUseSkills())
        return;
    SendFingerDownEvent();
    TweenHandleColor(_pressedColor);
    // A return still running from the last release would pull the ring away from the finger.
    _returnToOriginalPosTween.Kill();
    IsFingerDownTriggered = true;
    if (Stick.background) {
        // The conversion below uses the stored camera and does not refresh it itself.
        Stick.RefreshCamera();
        Stick.background->SetAnchoredPosition(
            Stick.ScreenPointToAnchoredPosition(eventData.position));
    }
    // Needs the finger flag set and the ring already moved, so that the offset is measured from
    // the new centre.
    DragStep(eventData);
}

void TargetingJoystick::OnDrag(const engine::PointerEventData& eventData) {
    DragStep(eventData);
}

void TargetingJoystick::DragStep(const engine::PointerEventData& eventData) {
    if (!IsFingerDownTriggered || IsDeactivated || !PlayerMayUseSkills())
        return;
    auto measure = Stick.MeasurePointer(eventData);
    if (!measure)
        return;
    // Filters Stick.input in place, so the knob and the listeners below both get the filtered
    // value.
    HandleInput(measure->magnitude, measure->normalised, measure->radius, Stick.cam.Get());
    Stick.PlaceHandle(measure->radius);
    OnValueChanged.Fire(Stick.input);
}

void TargetingJoystick::HandleInput(float magnitude, const engine::Vector2& normalised,
                                    const engine::Vector2& radius, engine::Camera*) {
    Stick.ApplyDeadZone({magnitude, normalised, radius});
}

void TargetingJoystick::OnPointerUp(const engine::PointerEventData&) {
    Reset();
    // The flag is copied and cleared before the events fire, so listeners already see the press as
    // over. Input is zeroed last, since OnValueSet carries the final aim.
    const bool pressed = IsFingerDownTriggered;
    IsFingerDownTriggered = false;
    if (pressed && PlayerMayUseSkills()) {
        SendFingerUpEvent();
        OnValueSet.Fire(Stick.input);
    }
    Stick.input = {0.0f, 0.0f};
}

void TargetingJoystick::ShowCooldown(engine::Image* overlay, float remainingPercent) {
    if (!overlay)
        return;
    overlay->gameObject().SetActive(true);
    // The overlay fills as the cooldown runs out: 0.25 remaining gives a fill of 0.75.
    overlay->SetFillAmount(1 - remainingPercent);
}

// Switches off the image's whole object, which is why ShowCooldown activates it each time.
void TargetingJoystick::HideImage(engine::Image* image) {
    if (image)
        image->gameObject().SetActive(false);
}

}  // namespace Glimmets::Hud
