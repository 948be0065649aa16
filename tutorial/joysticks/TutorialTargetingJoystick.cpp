/*
 * Gates the battle's stick by tutorial state and turns presses and releases into order events.
 * Awake looks up the events and the controller service, Init binds the stick in the Disabled
 * state, and SetState opens it later. A press has to pass the state test in OnPointerDown before
 * the battle's handler sees it; the derived joysticks then drive the ring through OnUseStart and
 * OnUseEnd. Those two stand back once the state is Activated, which keeps the ring on between
 * presses.
 */
#include "tutorial/joysticks/TutorialTargetingJoystick.h"

#include "engine/GameObject.h"
#include "foundation/services/FindService.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/player/TutorialPlayerSkillController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialMapController.h"

namespace Glimmets::PvP::Tutorial {
namespace {

template <class E>
void FireOrder(const engine::Ref<E>& event) {
    // An event reference that is not set is skipped, so the input still goes on and just that
    // order goes unannounced.
    if (event)
        event->Fire(true);
}

}  // namespace

void TutorialTargetingJoystick::Awake() {
    Deactivate();
    _basicAttackOrderStartEvent = FindService<BasicAttackOrderStartEvent>();
    _basicAttackOrderEndEvent = FindService<BasicAttackOrderEndEvent>();
    _primarySkillOrderStartEvent = FindService<PrimarySkillOrderStartEvent>();
    _primarySkillOrderEndEvent = FindService<PrimarySkillOrderEndEvent>();
    _secondarySkillOrderStartEvent = FindService<SecondarySkillOrderStartEvent>();
    _secondarySkillOrderEndEvent = FindService<SecondarySkillOrderEndEvent>();
    _tutorialControllerService = FindService<TutorialControllerService>();
}

void TutorialTargetingJoystick::Init(TutorialSkill& /*skill*/) {
    State = TutorialTargetingJoystickState::Disabled;
    SetUpStick();
    Activate();
    SetRingVisible(false);
}

void TutorialTargetingJoystick::SetRingVisible(bool visible) {
    if (Stick.background)
        Stick.background->gameObject().SetActive(visible);
}

// Only Activated changes the ring here. A move to OnUse leaves it as it is until the next press,
// and a move back to Disabled does not hide it.
void TutorialTargetingJoystick::SetState(TutorialTargetingJoystickState state) {
    State = state;
    if (state == TutorialTargetingJoystickState::Activated)
        SetRingVisible(true);
}

void TutorialTargetingJoystick::OnUseStart() {
    if (State != TutorialTargetingJoystickState::Activated)
        SetRingVisible(true);
}

void TutorialTargetingJoystick::OnUseEnd() {
    // Without this test the first release after activation would hide the ring, and no later press
    // would bring it back, since OnUseStart skips that state too.
    if (State != TutorialTargetingJoystickState::Activated)
        SetRingVisible(false);
}

void TutorialTargetingJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    if (State == TutorialTargetingJoystickState::Disabled)
        return;
    if (State == TutorialTargetingJoystickState::OnUse)
        SetRingVisible(true);
    Hud::TargetingJoystick::OnPointerDown(eventData);
}

void TutorialTargetingJoystick::SendFingerDownEvent() {
    // Index 0 is the basic attack, 1 the primary skill and 2 the secondary; another index fires
    // nothing. SendFingerUpEvent has to keep the same mapping, or one skill's start would be
    // paired with another's end.
    switch (SkillIndex) {
        case 0:
            FireOrder(_basicAttackOrderStartEvent);
            break;
        case 1:
            FireOrder(_primarySkillOrderStartEvent);
            break;
        case 2:
            FireOrder(_secondarySkillOrderStartEvent);
            break;
        default:
            break;
    }
}

void TutorialTargetingJoystick::SendFingerUpEvent() {
    switch (SkillIndex) {
        case 0:
            FireOrder(_basicAttackOrderEndEvent);
            break;
        case 1:
            FireOrder(_primarySkillOrderEndEvent);
            break;
        case 2:
            FireOrder(_secondarySkillOrderEndEvent);
            break;
        default:
            break;
    }
}

// Walks from the service down to the player's skill controller, and a gap at any link answers
// false. The chain is followed anew on each call, so a player assigned after Awake is found
// without rebinding.
bool TutorialTargetingJoystick::PlayerMayUseSkills() const {
    auto* service = _tutorialControllerService.Get();
    auto* steps = service ? service->TutorialController.Get() : nullptr;
    auto* map = steps ? steps->MapController.Get() : nullptr;
    auto* player = map ? map->Player.Get() : nullptr;
    auto* skills = player ? player->SkillController.Get() : nullptr;
    return skills && skills->CanUseSkill;
}

void TutorialAutoAttackJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    TutorialTargetingJoystick::OnPointerDown(eventData);
    // Runs even when the base call returned early for Disabled, which is how the ring appears
    // before the step.
    OnUseStart();
}

void TutorialAutoAttackJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    Hud::TargetingJoystick::OnPointerUp(eventData);
    OnUseEnd();
}

void TutorialSkillJoystick::Init(TutorialSkill& skill) {
    TutorialTargetingJoystick::Init(skill);
    HideImage(CooldownImage.Get());
    HideImage(BackgroundImage.Get());
}

void TutorialSkillJoystick::SetCooldown(float remainingPercent) {
    ShowCooldown(CooldownImage.Get(), remainingPercent);
}

void TutorialSkillJoystick::OnCooldownComplete() {
    HideImage(CooldownImage.Get());
}

void TutorialSkillJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    // The base class makes the same test, but its return ends just the base call; without this one
    // the ring and background would still come on for a disabled skill.
    if (State == TutorialTargetingJoystickState::Disabled)
        return;
    TutorialTargetingJoystick::OnPointerDown(eventData);
    OnUseStart();
    if (BackgroundImage)
        BackgroundImage->gameObject().SetActive(true);
}

void TutorialSkillJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    Hud::TargetingJoystick::OnPointerUp(eventData);
    // The aim background goes on release in every state, unlike the ring, which OnUseEnd leaves on
    // when Activated.
    HideImage(BackgroundImage.Get());
    OnUseEnd();
}

}  // namespace Glimmets::PvP::Tutorial
