#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/characters/state/PvPState.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "tutorial/events/TutorialEvents.h"
#include "tutorial/flow/TutorialTexts.h"

namespace Glimmets::PvP::Tutorial {

class TutorialController;
class TutorialTargetingJoystick;

// A step of the tutorial. Steps are driven by events and callbacks only; each removes at its
// exit every listener it added at its entry.
class TutorialBaseState : public PvPState {
public:
    explicit TutorialBaseState(TutorialController& machine) : StateMachine(machine) {}
    void Tick(float) override {}

protected:
    TutorialController& StateMachine;
};

// Step 1: walk and collect every pill.
class TutorialMoveState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;
    void Enter() override;
    void Exit() override;

private:
    void OnCollected();
    void ShowMoveAssist(bool shown);

    int _totalCollectableCount = 0;
    int _collectedCollectableCount = 0;
    std::vector<std::pair<engine::Ref<engine::Object>, engine::ListenerToken>> _pillTokens;
    engine::ListenerToken _moveStartToken = 0;
    engine::ListenerToken _moveEndToken = 0;
};

// What sets one skill step apart from the others.
struct TutorialSkillStepData {
    std::string TutorialTexts::*Text;
    SkillType Skill;       // the skill type whose hit ends the step
    int UnlockSkillIndex;  // the skill set entry whose AutoUseLock the entry clears; -1 none
    int JoystickIndex;     // -1: the basic-attack joystick, else SkillJoysticks[i]
};

// Steps 2, 3 and 4a: hit the dummy with one skill; the joystick opens for its step, and a hint
// shows when the player hesitates for 1.5 s.
class TutorialSkillStepState : public TutorialBaseState {
public:
    static constexpr float kHintDelay = 1.5f;
    TutorialSkillStepState(TutorialController& machine, TutorialSkillStepData data)
        : TutorialBaseState(machine), _data(data) {}
    void Enter() override;
    void Exit() override;

protected:
    // The step's analytics event and the next step.
    virtual void Done() = 0;
    // The step's order events and hint object.
    virtual std::pair<engine::ListenerToken, engine::ListenerToken> ListenToOrders() = 0;
    virtual void StopListeningToOrders() = 0;
    virtual engine::GameObject* Hint() const = 0;

    void OnOrderStart();
    void OnOrderEnd();

private:
    void ArmHint();
    void HideHint();
    TutorialTargetingJoystick* Joystick() const;
    void OnDamage(const TutorialDamageData& damage);

    TutorialSkillStepData _data;
    engine::ListenerToken _damageToken = 0;
    engine::Ref<TutorialDamageDoneEvent> _damageDoneEvent;
    engine::Tween _helperTween;
    bool _done = false;

protected:
    engine::ListenerToken _orderStartToken = 0;
    engine::ListenerToken _orderEndToken = 0;
};

class TutorialAutoAttackState : public TutorialSkillStepState {
public:
    explicit TutorialAutoAttackState(TutorialController& machine);

protected:
    void Done() override;
    std::pair<engine::ListenerToken, engine::ListenerToken> ListenToOrders() override;
    void StopListeningToOrders() override;
    engine::GameObject* Hint() const override;
};

class TutorialPrimarySkillState : public TutorialSkillStepState {
public:
    explicit TutorialPrimarySkillState(TutorialController& machine);

protected:
    void Done() override;
    std::pair<engine::ListenerToken, engine::ListenerToken> ListenToOrders() override;
    void StopListeningToOrders() override;
    engine::GameObject* Hint() const override;
};

class TutorialSecondarySkillState : public TutorialSkillStepState {
public:
    explicit TutorialSecondarySkillState(TutorialController& machine);

protected:
    void Done() override;
    std::pair<engine::ListenerToken, engine::ListenerToken> ListenToOrders() override;
    void StopListeningToOrders() override;
    engine::GameObject* Hint() const override;
};

// Step 4b (evolve switch on): tap the evolve button.
class TutorialEvolveState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;
    void Enter() override;
    void Exit() override;

private:
    engine::ListenerToken _tapToken = 0;
};

// Step 5: destroy the dummy, which is vulnerable from now on.
class TutorialDummyFightState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;
    void Enter() override;
    void Exit() override;

private:
    void OnDummyDeath();
    engine::ListenerToken _deathToken = 0;
};

// Step 6: defeat the bot; never left, the end panel ends the scene.
class TutorialBotFightState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;
    void Enter() override;
    void Exit() override;

private:
    void OnBotDeath();
    void OnDamage(const TutorialDamageData& damage);

    engine::Ref<TutorialDamageDoneEvent> _damageDoneEvent;
    engine::ListenerToken _damageToken = 0;
    engine::ListenerToken _deathToken = 0;
    bool _enemyDamaged = false;
};

}  // namespace Glimmets::PvP::Tutorial
