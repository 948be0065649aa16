/*
 * Declares one class for each phase the local player can be in, over a base that holds the shared
 * movement and death handling. The machine calls Enter once, Tick on each frame and Exit when the
 * state is replaced or the machine is disabled. Apart from the dead state, each one starts the
 * death watch in Enter and stops it in Exit, and a new state must keep that pair.
 */
#pragma once

#include "battle/characters/health/DeathWatch.h"
#include "battle/characters/state/PvPState.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

class PvPCharacterHealthController;
class PvPPlayerStateMachine;

// Base of the local player's states: movement relative to the camera and watching death (the
// health controller's death action switches to the dead state).
class PvPPlayerBaseState : public PvPState {
public:
    explicit PvPPlayerBaseState(PvPPlayerStateMachine& machine, std::string shortDescription = {})
        : PvPState(std::move(shortDescription)), StateMachine(machine) {}
    ~PvPPlayerBaseState() override;

    // Held by reference, so the machine must outlive its states.
    PvPPlayerStateMachine& StateMachine;

    void FreeRoamWithRotation(float deltaTime);
    void FreeRoamWithoutRotation(float deltaTime);
    // Camera forward × vertical + camera right × horizontal, flattened and normalised.
    engine::Vector3 CalculateMovement() const;
    void Move(const engine::Vector3& motion, float deltaTime);
    void SetAnimation(const engine::Vector3& movement);
    void SetRotationManually(const engine::Vector3& target);
    void CheckDeath();
    void UncheckDeath();
    void OnDeath();

private:
    void FreeRoam(float deltaTime, bool rotate);
    void Idle();

    // One watch per state object, so a replaced state cannot react to a death meant for its
    // successor.
    DeathWatch deathWatch_;
};

// Until the battle starts and while a freeze holds; still dies at a 0-health echo.
class PvPPlayerFrozenState : public PvPPlayerBaseState {
public:
    using PvPPlayerBaseState::PvPPlayerBaseState;
    void Enter() override;
    void Tick(float) override {}
    void Exit() override { UncheckDeath(); }
};

// The only state in which the stick both moves and turns the character.
class PvPPlayerFreeRoamState : public PvPPlayerBaseState {
public:
    using PvPPlayerBaseState::PvPPlayerBaseState;
    void Enter() override { CheckDeath(); }
    void Tick(float deltaTime) override { FreeRoamWithRotation(deltaTime); }
    void Exit() override { UncheckDeath(); }
};

// Walking is possible only while the combat controller allows it, and never turns the character.
class PvPPlayerSkillUseState : public PvPPlayerBaseState {
public:
    PvPPlayerSkillUseState(PvPPlayerStateMachine& machine, SkillType skill);
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;
};

// The empty Tick holds the player in place, and skills stay locked until Exit.
class PvPPlayerEvolutionState : public PvPPlayerBaseState {
public:
    using PvPPlayerBaseState::PvPPlayerBaseState;
    void Enter() override;
    void Tick(float) override {}
    void Exit() override;
};

class PvPPlayerStunState : public PvPPlayerBaseState {
public:
    using PvPPlayerBaseState::PvPPlayerBaseState;
    void Enter() override;
    void Tick(float) override {}
    void Exit() override;

private:
    void SetSkillsAvailable(bool available);
};

// Exit is empty because Enter starts no watch and takes no lock that would need undoing.
class PvPPlayerDeadState : public PvPPlayerBaseState {
public:
    using PvPPlayerBaseState::PvPPlayerBaseState;
    void Enter() override;
    void Tick(float) override {}
    void Exit() override {}
};

}  // namespace Glimmets::PvP
