/*
 * Gives the player's states their shared walking. On a tick the stick and the camera yield a
 * ground direction, which drives the character controller, the optional turn and the animation.
 * Free roam turns the body, skill use walks without turning while the combat controller allows it,
 * and the frozen state stays still. The skill state has to be left through Exit, or CanUseSkill
 * stays false.
 */
#include "tutorial/player/TutorialPlayerStates.h"

#include "battle/characters/player/PlayerMovement.h"
#include "battle/interfaces/VariableJoystick.h"
#include "engine/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/player/TutorialPlayerSkillController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// Compared with a squared length, so it stands for a length of 1e-5.
constexpr float kNoTurn = 1e-10f;

// Dropping the height before normalising keeps a camera that looks down from shortening or tilting
// the walk.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return engine::Vec::Normalized(v);
}

PvPGlimmetAnimationController* Animation(const TutorialPlayerStateMachine& player) {
    auto* creature = player.GlimmetController.Get();
    return creature ? creature->AnimationController.Get() : nullptr;
}

}  // namespace

engine::Vector3 TutorialPlayerBaseState::CalculateMovement() const {
    const engine::Transform* camera = StateMachine.MainCameraTransform();
    const PvP::VariableJoystick* stick = StateMachine.VariableJoystick();
    if (!camera || !stick)
        return engine::Vector3(0.0f);
    const engine::Vector3 direction =
        Flat(camera->forward()) * stick->Vertical() + Flat(camera->right()) * stick->Horizontal();
    // Normalising discards how far the stick is pushed: 0.3 and 0.4 on the two axes give a length
    // of 0.5, which becomes 1, so a half push walks at full speed.
    return engine::Vec::Normalized(direction);
}

void TutorialPlayerBaseState::FreeRoamWithRotation(float deltaTime) {
    FreeRoam(deltaTime, true);
}

void TutorialPlayerBaseState::FreeRoamWithoutRotation(float deltaTime) {
    FreeRoam(deltaTime, false);
}

void TutorialPlayerBaseState::FreeRoam(float deltaTime, bool rotate) {
    const engine::Vector3 direction = CalculateMovement();
    Move(direction * StateMachine.MovementSpeed, deltaTime);
    if (engine::Vec::SqrMagnitude(direction) >= kNoTurn) {
        if (rotate) {
            engine::Transform& body = StateMachine.transform();
            const float damping =
                StateMachine.GlimmetController
                    ? StateMachine.GlimmetController->PersistentData.RotationDamping
                    : 0.0f;
            // The last argument is the share of the remaining turn: damping 10 at 0.02 s turns a
            // fifth of the way in this tick. Without a glimmet it is 0 and the body keeps its
            // rotation.
            body.SetRotation(engine::Quat::Slerp(
                body.rotation(), engine::Quat::LookRotation(direction), damping * deltaTime));
        }
        SetAnimation(direction);
    } else if (auto* animation = Animation(StateMachine); animation && !animation->IsIdle()) {
        animation->Idle();
    }
}

void TutorialPlayerBaseState::Move(const engine::Vector3& motion, float deltaTime) {
    if (StateMachine.CharacterController)
        StateMachine.CharacterController->Move(motion * deltaTime);
}

void TutorialPlayerBaseState::SetAnimation(const engine::Vector3& movement) {
    if (auto* animation = Animation(StateMachine))
        AnimateMovement(*animation, movement);
}

void TutorialPlayerFrozenState::Enter() {
    if (auto* animation = Animation(StateMachine))
        animation->Idle();
}

void TutorialPlayerSkillUseState::Enter() {
    if (StateMachine.SkillController)
        StateMachine.SkillController->CanUseSkill = false;
}

void TutorialPlayerSkillUseState::Tick(float deltaTime) {
    auto* combat = StateMachine.CombatController.Get();
    if (combat && combat->MovementActiveOnSkillUse)
        FreeRoamWithoutRotation(deltaTime);
}

void TutorialPlayerSkillUseState::Exit() {
    if (StateMachine.SkillController)
        StateMachine.SkillController->CanUseSkill = true;
    // Cleared so that one skill's leave to walk does not carry over to the next.
    if (auto* combat = StateMachine.CombatController.Get())
        combat->MovementActiveOnSkillUse = false;
}

}  // namespace Glimmets::PvP::Tutorial
