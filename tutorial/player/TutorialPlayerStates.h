#pragma once

#include <string>

#include "battle/characters/state/PvPState.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP::Tutorial {

class TutorialPlayerStateMachine;

// The tutorial player's states share the stick movement.
class TutorialPlayerBaseState : public PvPState {
public:
    explicit TutorialPlayerBaseState(TutorialPlayerStateMachine& machine, std::string text = {})
        : PvPState(std::move(text)), StateMachine(machine) {}

    // The stick as a normalised ground direction relative to the main camera.
    engine::Vector3 CalculateMovement() const;
    void FreeRoamWithRotation(float deltaTime);
    void FreeRoamWithoutRotation(float deltaTime);
    void Move(const engine::Vector3& motion, float deltaTime);
    void SetAnimation(const engine::Vector3& movement);

protected:
    TutorialPlayerStateMachine& StateMachine;

private:
    void FreeRoam(float deltaTime, bool rotate);
};

class TutorialPlayerFreeRoamState : public TutorialPlayerBaseState {
public:
    using TutorialPlayerBaseState::TutorialPlayerBaseState;
    void Enter() override {}
    void Tick(float deltaTime) override { FreeRoamWithRotation(deltaTime); }
    void Exit() override {}
};

class TutorialPlayerFrozenState : public TutorialPlayerBaseState {
public:
    using TutorialPlayerBaseState::TutorialPlayerBaseState;
    void Enter() override;
    void Tick(float) override {}
    void Exit() override {}
};

// Skills closed while it lasts; the player walks without turning only when the skill allows it.
class TutorialPlayerSkillUseState : public TutorialPlayerBaseState {
public:
    TutorialPlayerSkillUseState(TutorialPlayerStateMachine& machine, SkillType type)
        : TutorialPlayerBaseState(machine, "Skill-" + std::to_string(static_cast<int>(type))) {}
    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;
};

}  // namespace Glimmets::PvP::Tutorial
