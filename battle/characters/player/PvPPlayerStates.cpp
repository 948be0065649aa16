/*
 * Gives the local player its behaviour in each phase of battle, from roaming to death. While
 * roaming, the stick and the camera make a direction, which is scaled by speed and buffs, applied
 * to the character and then shown as a walk or idle animation. The skill and evolution states lock
 * skill use on entry and release it on exit, so each Enter relies on its matching Exit. Death can
 * come during any state but the dead one, and replaces the running state through the machine.
 */
#include "battle/characters/player/PvPPlayerStates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PlayerMovement.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/interfaces/Skill.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/interfaces/VariableJoystick.h"
#include "engine/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP {
namespace {

// Direction on the ground plane with length one, or zero when almost nothing is left without the
// height, so a zero vector is never normalised. (3, 5, 4) becomes (0.6, 0, 0.8).
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return engine::Vec::Magnitude(v) < 0.00001f ? engine::Vector3(0.0f)
                                                : engine::Vec::Normalized(v);
}

PvPCharacterAnimationController* Animation(PvPPlayerStateMachine& machine) {
    return machine.GlimmetController ? machine.GlimmetController->AnimationController.Get()
                                     : nullptr;
}

}  // namespace

// The watch's callback points at this state, so it must be gone before the state is, even when no
// Exit ran.
PvPPlayerBaseState::~PvPPlayerBaseState() {
    UncheckDeath();
}

// Both camera axes are flattened before mixing, so a camera looking down does not weaken forward
// against sideways. The result has length one or zero: a half push (0.5) moves as fast as a full
// one. Without a camera the world's z and x axes are used.
engine::Vector3 PvPPlayerBaseState::CalculateMovement() const {
    const engine::Transform* camera = StateMachine.MainCameraTransform();
    const engine::Vector3 forward = Flat(camera ? camera->forward() : engine::Vector3(0, 0, 1));
    const engine::Vector3 right = Flat(camera ? camera->right() : engine::Vector3(1, 0, 0));
    const auto* stick = StateMachine.VariableJoystick();
    const float v = stick ? stick->Vertical() : 0;
    const float h = stick ? stick->Horizontal() : 0;
    return Flat(forward * v + right * h);
}

void PvPPlayerBaseState::Move(const engine::Vector3& motion, float deltaTime) {
    if (auto* controller = StateMachine.CharacterController.Get())
        controller->Move(motion * deltaTime);
    else
        StateMachine.transform().SetPosition(StateMachine.transform().position() +
                                             motion * deltaTime);
    // The requested speed in units per second, not the distance really covered.
    StateMachine.MovementVelocity = engine::Vec::Magnitude(motion);
}

void PvPPlayerBaseState::FreeRoam(float deltaTime, bool rotate) {
    const float buff =
        StateMachine.BuffController ? StateMachine.BuffController->GetSpeedBuff() : 0;
    // The buff is a fraction added to one: speed 4 with a buff of 0.25 gives 5.
    const float speed = StateMachine.MovementSpeed * (1 + buff);
    const engine::Vector3 direction = CalculateMovement();
    // Also called with a zero direction, which brings MovementVelocity back to 0 when the stick is
    // released.
    Move(direction * speed, deltaTime);
    if (engine::Vec::SqrMagnitude(direction) >= 1e-10f) {
        if (rotate) {
            const float damping =
                StateMachine.GlimmetController
                    ? StateMachine.GlimmetController->PersistentData.RotationDamping
                    : 0;
            auto& t = StateMachine.transform();
            // The step is a share of the turn still left: damping 10 over 0.02 s turns 20 % of it.
            // The cap at 1 keeps a long frame from turning past the target.
            t.SetRotation(engine::Quat::Slerp(t.rotation(), engine::Quat::LookRotation(direction),
                                              std::min(damping * deltaTime, 1.0f)));
        }
        // Walking during a skill use that allows it walks too, only without turning.
        SetAnimation(direction);
        return;
    }
    Idle();
}

void PvPPlayerBaseState::FreeRoamWithRotation(float deltaTime) {
    FreeRoam(deltaTime, true);
}

void PvPPlayerBaseState::FreeRoamWithoutRotation(float deltaTime) {
    FreeRoam(deltaTime, false);
}

void PvPPlayerBaseState::Idle() {
    auto* animation = Animation(StateMachine);
    // FreeRoam comes here on every frame with a centred stick, so idle is requested only when it
    // is not already on.
    if (animation && !animation->IsIdle())
        animation->Idle();
}

void PvPPlayerBaseState::SetAnimation(const engine::Vector3& movement) {
    if (auto* animation = Animation(StateMachine))
        AnimateMovement(*animation, movement);
}

// The target is a direction to face, not a point in the world, and needs some length. Uses the
// engine's frame time, as no delta is passed in.
void PvPPlayerBaseState::SetRotationManually(const engine::Vector3& target) {
    const float damping = StateMachine.GlimmetController
                              ? StateMachine.GlimmetController->PersistentData.RotationDamping
                              : 0;
    auto& t = StateMachine.transform();
    t.SetRotation(engine::Quat::Slerp(t.rotation(), engine::Quat::LookRotation(target),
                                      std::min(engine::Time::deltaTime() * damping, 1.0f)));
}

void PvPPlayerBaseState::CheckDeath() {
    deathWatch_.Start(StateMachine.HealthController(), [this] { OnDeath(); });
}

void PvPPlayerBaseState::UncheckDeath() {
    deathWatch_.Stop();
}

// The switch exits this state, so the watch is stopped while its own callback is still running.
// The state object lives on as the machine's previous state.
void PvPPlayerBaseState::OnDeath() {
    StateMachine.SwitchState(std::make_unique<PvPPlayerDeadState>(StateMachine));
}

void PvPPlayerFrozenState::Enter() {
    // Tick does nothing in this state, so a walk animation would otherwise play on through the
    // freeze.
    if (auto* animation = Animation(StateMachine))
        animation->Idle();
    if (auto* stick = StateMachine.VariableJoystick())
        stick->Reset();
    CheckDeath();
}

// The skill is kept only as label text: value 2 gives "Skill-2".
PvPPlayerSkillUseState::PvPPlayerSkillUseState(PvPPlayerStateMachine& machine, SkillType skill)
    : PvPPlayerBaseState(machine, "Skill-" + std::to_string(static_cast<int>(skill))) {}

void PvPPlayerSkillUseState::Enter() {
    CheckDeath();
    // The machine exits the old state before entering the new one, so going from one skill
    // straight to another still ends with the lock on.
    if (StateMachine.SkillController)
        StateMachine.SkillController->CanUseSkill = false;
}

void PvPPlayerSkillUseState::Tick(float deltaTime) {
    // Read on every frame, so movement can be allowed or stopped in the middle of a skill.
    if (StateMachine.CombatController && StateMachine.CombatController->MovementActiveOnSkillUse)
        FreeRoamWithoutRotation(deltaTime);
}

void PvPPlayerSkillUseState::Exit() {
    UncheckDeath();
    if (StateMachine.SkillController)
        StateMachine.SkillController->CanUseSkill = true;
    if (StateMachine.CombatController)
        StateMachine.CombatController->MovementActiveOnSkillUse = false;
}

void PvPPlayerEvolutionState::Enter() {
    CheckDeath();
    if (StateMachine.SkillController)
        StateMachine.SkillController->CanUseSkill = false;
}

void PvPPlayerEvolutionState::Exit() {
    UncheckDeath();
    if (StateMachine.SkillController)
        StateMachine.SkillController->CanUseSkill = true;
}

void PvPPlayerStunState::SetSkillsAvailable(bool available) {
    std::vector<TargetingJoystick*> joysticks = StateMachine.SkillJoysticks();
    // Added to a local copy, so the machine's own list of skill joysticks stays as it was.
    joysticks.push_back(StateMachine.AutoAttackJoystick());
    for (auto* joystick : joysticks) {
        Skill* skill = joystick ? joystick->Skill.Get() : nullptr;
        if (!skill)
            continue;
        if (available)
            skill->AvailableSkillVisual();
        else
            skill->NonAvailableSkillVisual();
    }
}

void PvPPlayerStunState::Enter() {
    if (auto* animation = Animation(StateMachine))
        animation->Idle();
    SetSkillsAvailable(false);
    CheckDeath();
}

void PvPPlayerStunState::Exit() {
    // Runs when death ends the stun too, so the skill visuals are restored in that case as well.
    SetSkillsAvailable(true);
    UncheckDeath();
}

void PvPPlayerDeadState::Enter() {
    // Starts no death watch, so a dead player cannot die a second time from here.
    StateMachine.OnDeath();
}

}  // namespace Glimmets::PvP
