#pragma once

#include "engine/Ref.h"
#include "hud/joysticks/TargetingJoystick.h"
#include "tutorial/events/TutorialEvents.h"

namespace Glimmets::PvP::Tutorial {

class TutorialControllerService;
class TutorialSkill;

enum class TutorialTargetingJoystickState { Disabled = 0, OnUse = 1, Activated = 2 };

// A skill joystick of the tutorial HUD: the battle's stick bound to a tutorial skill, answering
// only once its step has come (Disabled until then), with its ring shown while pressed during
// its step and always from the step's exit on, and order events on press and release. Skills may
// be used while the tutorial player's skill controller allows them.
class TutorialTargetingJoystick : public Hud::TargetingJoystick {
public:
    bool IsEnabled = false;
    TutorialTargetingJoystickState State = TutorialTargetingJoystickState::Disabled;

    void Awake() override;
    // The battle's binding stays; a tutorial joystick is bound to a tutorial skill.
    using Hud::TargetingJoystick::Init;
    // Disabled, the stick set up, active, ring hidden.
    virtual void Init(TutorialSkill& skill);
    void SetState(TutorialTargetingJoystickState state);
    void OnUseStart();
    void OnUseEnd();
    void OnPointerDown(const engine::PointerEventData& eventData) override;

protected:
    void SendFingerDownEvent() override;
    void SendFingerUpEvent() override;
    bool PlayerMayUseSkills() const override;
    void SetRingVisible(bool visible);

private:
    engine::Ref<BasicAttackOrderStartEvent> _basicAttackOrderStartEvent;
    engine::Ref<BasicAttackOrderEndEvent> _basicAttackOrderEndEvent;
    engine::Ref<PrimarySkillOrderStartEvent> _primarySkillOrderStartEvent;
    engine::Ref<PrimarySkillOrderEndEvent> _primarySkillOrderEndEvent;
    engine::Ref<SecondarySkillOrderStartEvent> _secondarySkillOrderStartEvent;
    engine::Ref<SecondarySkillOrderEndEvent> _secondarySkillOrderEndEvent;
    engine::Ref<TutorialControllerService> _tutorialControllerService;
};

// The basic attack's tutorial joystick: no cooldown shows; its ring follows the finger even
// before its step.
class TutorialAutoAttackJoystick : public TutorialTargetingJoystick {
public:
    void SetCooldown(float /*remainingPercent*/) override {}
    void OnCooldownComplete() override {}
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

// A first or second skill's tutorial joystick: cooldown overlay and aim background.
class TutorialSkillJoystick : public TutorialTargetingJoystick {
public:
    engine::Ref<engine::Image> CooldownImage;
    engine::Ref<engine::Image> BackgroundImage;

    void Init(TutorialSkill& skill) override;
    void SetCooldown(float remainingPercent) override;
    void OnCooldownComplete() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace Glimmets::PvP::Tutorial
