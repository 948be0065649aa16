/*
 * Turns the tutorial's events into states for the player's character: initialisation, battle
 * start, skill end and thaw lead to free roam, while skill use and freezing have their own states.
 * The states reach back through VariableJoystick and MainCameraTransform for their input. Beyond
 * the states, it sizes and disables the body's colliders and feeds _lastValidPosition to the
 * ground pin in LateUpdate.
 */
#include "tutorial/player/TutorialPlayerStateMachine.h"

#include <memory>

#include "battle/characters/player/PlayerMovement.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/player/TutorialPlayerSkillController.h"
#include "tutorial/player/TutorialPlayerStates.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialUIController.h"

namespace Glimmets::PvP::Tutorial {

// Null when the service, the UI or the stick is missing; CalculateMovement takes that as no
// movement.
PvP::VariableJoystick* TutorialPlayerStateMachine::VariableJoystick() const {
    auto* service = TutorialControllerService.Get();
    auto* ui = service ? service->UIController.Get() : nullptr;
    return ui ? ui->VariableJoystick.Get() : nullptr;
}

engine::Transform* TutorialPlayerStateMachine::MainCameraTransform() const {
    auto* service = TutorialControllerService.Get();
    auto* cameras = service ? service->CameraController.Get() : nullptr;
    return cameras && cameras->MainCamera ? &cameras->MainCamera->transform() : nullptr;
}

void TutorialPlayerStateMachine::InitializeWithGlimmet() {
    TutorialCharacterStateMachine::InitializeWithGlimmet();
    SwitchState(std::make_unique<TutorialPlayerFreeRoamState>(*this));
    _lastValidPosition = transform().position();
    _lastValidPosition.y = 0;
    // The skills are read from the glimmet, so the binding comes after the base initialisation,
    // and it is left out when either controller is missing.
    if (SkillController && GlimmetController)
        SkillController->Init(GlimmetController->Skills);
}

void TutorialPlayerStateMachine::OnBattleStart(bool /*started*/) {
    SwitchState(std::make_unique<TutorialPlayerFreeRoamState>(*this));
}

void TutorialPlayerStateMachine::OnSkillUse(SkillType skillType) {
    SwitchState(std::make_unique<TutorialPlayerSkillUseState>(*this, skillType));
}

void TutorialPlayerStateMachine::OnSkillUseComplete() {
    SwitchState(std::make_unique<TutorialPlayerFreeRoamState>(*this));
}

// A thaw leads to free roam whatever state the freeze replaced, so a skill state cut short is not
// resumed.
void TutorialPlayerStateMachine::OnFreezeStateChanged(bool isFrozen) {
    if (isFrozen)
        SwitchState(std::make_unique<TutorialPlayerFrozenState>(*this));
    else
        SwitchState(std::make_unique<TutorialPlayerFreeRoamState>(*this));
}

void TutorialPlayerStateMachine::SetHitbox() {
    if (!GlimmetController)
        return;
    // One radius drives both the movement collider and the navigation obstacle; either may be
    // missing, and without a glimmet both keep their size.
    const float radius = GlimmetController->PersistentData.HitboxRadius;
    if (CharacterController)
        CharacterController->SetRadius(radius);
    if (_navMeshObstacle)
        _navMeshObstacle->SetRadius(radius);
}

void TutorialPlayerStateMachine::OnDeath() {
    TutorialCharacterStateMachine::OnDeath();
    if (CombatController)
        CombatController->OnDeath();
    auto* service = TutorialControllerService.Get();
    if (service && service->UIController)
        service->UIController->LockAllButtons();
    if (CharacterController)
        CharacterController->SetEnabled(false);
    if (_navMeshObstacle)
        _navMeshObstacle->SetEnabled(false);
}

void TutorialPlayerStateMachine::UpdateLastValidPosition() {
    _lastValidPosition = transform().position();
}

// Runs after the frame's Update calls, so the pin acts on the position that movement has left;
// IgnoreLastValidPosition turns it off.
void TutorialPlayerStateMachine::LateUpdate() {
    if (!IgnoreLastValidPosition)
        PinToGround(transform(), _lastValidPosition);
}

}  // namespace Glimmets::PvP::Tutorial
