/*
 * Declares the bot's behaviours as states that share one base. The base holds the bot and the
 * helpers for steering, animation and the death listener, and the derived states combine them in
 * Enter, Tick and Exit. A state that starts listening on Enter stops on Exit, while the frozen and
 * dead states do neither.
 */
#pragma once

#include <string>

#include "battle/characters/state/PvPState.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP::Tutorial {

class TutorialAiStateMachine;
class TutorialCharacterStateMachine;

// A tutorial bot state. The moving states and the skill state listen for the bot's death while
// they last; the death switches the bot to a dead state.
class TutorialAiBaseState : public PvPState {
public:
    TutorialAiBaseState(TutorialAiStateMachine& bot, std::string text)
        : PvPState(std::move(text)), StateMachine(bot) {}

protected:
    void ListenForDeath();
    void StopListeningForDeath();
    // Idle when the agent stands, otherwise the walk/run mixer at the agent's speed.
    void SetAnimation();
    void SetDestination(const engine::Vector3& point);
    // A point beyond the death zone's circle moved inside it to 0.9 of its radius.
    engine::Vector3 EscapeDeathZone(const engine::Vector3& point) const;
    engine::Vector2 MapSize() const;

    // A plain reference, so a state must not outlive its bot.
    TutorialAiStateMachine& StateMachine;

private:
    // Room for one listener: a second ListenForDeath without a stop between would lose the first
    // token, and that listener could no longer be removed.
    engine::ListenerToken _deathToken = 0;
};

class TutorialAiRoamingState : public TutorialAiBaseState {
public:
    explicit TutorialAiRoamingState(TutorialAiStateMachine& bot, std::string text = "Roam")
        : TutorialAiBaseState(bot, std::move(text)) {}
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override { StopListeningForDeath(); }

private:
    void PickNewRandomPosition();
    // A copy of the chosen point; Tick steers by the agent controller's TargetPosition instead.
    engine::Vector3 _roamPoint{0.0f};
};

class TutorialAiChaseEnemyState : public TutorialAiBaseState {
public:
    TutorialAiChaseEnemyState(TutorialAiStateMachine& bot, TutorialCharacterStateMachine* enemy,
                              float distance, std::string text);
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override { StopListeningForDeath(); }

private:
    // Tested on each tick, because the enemy can disappear during the chase.
    engine::Ref<TutorialCharacterStateMachine> _enemy;
    // The gap to keep from the enemy, in world units.
    float _distance = 0;
};

class TutorialAiRunAwayFromClosestEnemyState : public TutorialAiBaseState {
public:
    // How near, in world units, the bot must come to its escape point before it picks another.
    static constexpr float kReached = 2.0f;
    // Chooses the escape point during construction, so EscapePoint can be read before Enter has
    // run.
    TutorialAiRunAwayFromClosestEnemyState(TutorialAiStateMachine& bot,
                                           TutorialCharacterStateMachine* enemy);
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override { StopListeningForDeath(); }
    const engine::Vector3& EscapePoint() const { return _escapePoint; }
    void SetNewEscapePoint();

private:
    engine::Ref<TutorialCharacterStateMachine> _enemy;
    engine::Vector3 _escapePoint{0.0f};
};

// Its empty Tick gives the bot no new destination during a skill; the state ends when something
// else switches the bot. A skill type with value 2 gets the text "Skill-2".
class TutorialAiSkillUseState : public TutorialAiBaseState {
public:
    TutorialAiSkillUseState(TutorialAiStateMachine& bot, SkillType type)
        : TutorialAiBaseState(bot, "Skill-" + std::to_string(static_cast<int>(type))) {}
    void Enter() override;
    void Tick(float) override {}
    void Exit() override;
};

class TutorialAiFrozenState : public TutorialAiBaseState {
public:
    explicit TutorialAiFrozenState(TutorialAiStateMachine& bot)
        : TutorialAiBaseState(bot, "Frozen") {}
    void Enter() override;
    void Tick(float) override {}
    void Exit() override {}
};

// OnFreezeStateChanged recognises death by this type, not by its text, so another kind of dead
// state would have to derive from it.
class TutorialAiDeadState : public TutorialAiBaseState {
public:
    explicit TutorialAiDeadState(TutorialAiStateMachine& bot) : TutorialAiBaseState(bot, "Dead") {}
    void Enter() override;
    void Tick(float) override {}
    void Exit() override {}
};

}  // namespace Glimmets::PvP::Tutorial
