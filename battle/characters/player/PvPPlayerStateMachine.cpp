/*
 * Moves the local player between its states as battle events arrive, and keeps controls, body and
 * timers in step with them. Most ways back to movement go through ReturnToRoam, which lets death,
 * then a freeze, then a stun take precedence over free roam. Flags such as IsDead and IsStunned
 * outlive single states, so they must be updated before ReturnToRoam reads them. Each LateUpdate
 * then pins the body to the ground plane unless a skill has suspended that.
 */
#include "battle/characters/player/PvPPlayerStateMachine.h"

#include <memory>

#include "battle/camera/PvPCameraController.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/evolution/PvPPlayerEvolutionController.h"
#include "battle/characters/player/PlayerMovement.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStates.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPControllerService.h"
#include "online/config/RemoteConfig.h"

namespace Glimmets::PvP {

PvPUIController* PvPPlayerStateMachine::UI() const {
    return PvPControllerService ? PvPControllerService->UIController.Get() : nullptr;
}

PvP::VariableJoystick* PvPPlayerStateMachine::VariableJoystick() const {
    auto* ui = UI();
    return ui ? ui->VariableJoystick.Get() : nullptr;
}

// Missing joysticks are left out, so an index into the result need not match the skill slot.
std::vector<TargetingJoystick*> PvPPlayerStateMachine::SkillJoysticks() const {
    std::vector<TargetingJoystick*> joysticks;
    if (auto* ui = UI())
        for (const auto& j : ui->SkillJoysticks)
            if (j)
                joysticks.push_back(j.Get());
    return joysticks;
}

TargetingJoystick* PvPPlayerStateMachine::AutoAttackJoystick() const {
    auto* ui = UI();
    return ui ? ui->AutoAttackJoystick.Get() : nullptr;
}

engine::Transform* PvPPlayerStateMachine::MainCameraTransform() const {
    auto* cameras = PvPControllerService ? PvPControllerService->CameraController.Get() : nullptr;
    return cameras && cameras->MainCamera ? &cameras->MainCamera->transform() : nullptr;
}

void PvPPlayerStateMachine::GetServices() {
    PvPCharacterStateMachine::GetServices();
    // Assigned after the base call, so the player's own controllers replace any that the base has
    // set. In the tutorial no player rage controller is created here.
    BuffController = std::make_unique<PvpPlayerBuffController>(*this);
    if (!PvPControllerService || !PvPControllerService->IsTutorial)
        RageController = std::make_unique<PvpPlayerRageController>(*this);
}

void PvPPlayerStateMachine::InitializeWithGlimmet(const engine::Prefab& glimmet, Rival& rival) {
    PvPCharacterStateMachine::InitializeWithGlimmet(glimmet, rival);
    // The player stays frozen from set-up until OnBattleStart releases it.
    SwitchState(std::make_unique<PvPPlayerFrozenState>(*this));
    _lastValidPosition = transform().position();
    // Height 0 gives PinToGround a valid place to return to even if the spawn point lies off the
    // plane.
    _lastValidPosition.y = 0;
    if (SkillController && GlimmetController)
        SkillController->Init(GlimmetController->Skills);
}

void PvPPlayerStateMachine::SetHitbox() {
    const float radius = GlimmetController ? GlimmetController->PersistentData.HitboxRadius : 0;
    if (CharacterController)
        CharacterController->SetRadius(radius);
    if (_navMeshObstacle)
        _navMeshObstacle->SetRadius(radius);
}

// Puts the player in the state its flags call for. A player already in the frozen or stun state is
// left there, so that state is not entered a second time.
void PvPPlayerStateMachine::ReturnToRoam() {
    if (IsDead)
        return;
    if (IsFrozen()) {
        if (!dynamic_cast<PvPPlayerFrozenState*>(CurrentState()))
            SwitchState(std::make_unique<PvPPlayerFrozenState>(*this));
        return;
    }
    if (IsStunned) {
        if (!dynamic_cast<PvPPlayerStunState*>(CurrentState()))
            SwitchState(std::make_unique<PvPPlayerStunState>(*this));
        return;
    }
    SwitchState(std::make_unique<PvPPlayerFreeRoamState>(*this));
}

void PvPPlayerStateMachine::OnBattleStart(bool) {
    SetFrozen(false);
    SwitchState(std::make_unique<PvPPlayerFreeRoamState>(*this));
    auto& config = RemoteConfig::GetInstance();
    if (config.GetRemoteBoolValue(config.PlayerEvolveActive) && PvPCharacterEvolutionController)
        PvPCharacterEvolutionController->SetAICanEvolveCondition();
}

void PvPPlayerStateMachine::OnFreezeStateChanged(bool isFrozen) {
    // Stored even for a dead player, so a freeze that begins during death is honoured when Revive
    // calls ReturnToRoam.
    SetFrozen(isFrozen);
    if (IsDead)
        return;
    if (isFrozen)
        SwitchState(std::make_unique<PvPPlayerFrozenState>(*this));
    else
        SwitchState(std::make_unique<PvPPlayerFreeRoamState>(*this));
}

void PvPPlayerStateMachine::OnSkillUse(SkillType skillType) {
    if (OnSkillUseEvent)
        OnSkillUseEvent(static_cast<int>(skillType));
    SwitchState(std::make_unique<PvPPlayerSkillUseState>(*this, skillType));
    // Set after the switch, so nothing that runs while changing states can leave it false.
    IsUsingSkill = true;
}

void PvPPlayerStateMachine::OnSkillUseComplete() {
    IsUsingSkill = false;
    // A late completion (after a stun, an evolution or a death) leaves that state alone.
    if (dynamic_cast<PvPPlayerSkillUseState*>(CurrentState()))
        ReturnToRoam();
}

void PvPPlayerStateMachine::OnEvolutionUse() {
    if (SkillController && GlimmetController) {
        // Unbinding must come first: it works on the skills stored by the previous Init, which the
        // next line replaces.
        SkillController->UnBindButtonsToSkills();
        SkillController->Init(GlimmetController->Skills);
    }
    if (IsDead) {
        // Binding the new form's skills must not hand a dead player its controls back.
        if (SkillController)
            SkillController->CanUseSkill = false;
        if (auto* ui = UI())
            ui->LockAllButtons();
        return;
    }
    if (IsFrozen())
        return;
    if (IsStunned) {
        // The stun holds: its state shows the new form's skills unavailable too.
        SwitchState(std::make_unique<PvPPlayerStunState>(*this));
        return;
    }
    SwitchState(std::make_unique<PvPPlayerEvolutionState>(*this));
}

void PvPPlayerStateMachine::OnEvolutionUseComplete() {
    // A freeze or stun that began during the evolution is picked up here instead of free roam.
    ReturnToRoam();
}

void PvPPlayerStateMachine::LockMovementWithStun(float stunDuration) {
    if (IsDead)
        return;
    // A new stun replaces the old timer: with 1.5 s left, a fresh stun of 1 s ends after 1 s.
    _stunTimer.Kill();
    SwitchState(std::make_unique<PvPPlayerStunState>(*this));
    _stunTimer = BattleTimers::After(*this, stunDuration, [this] { UnLockMovementWithStun(); });
    IsStunned = true;
}

void PvPPlayerStateMachine::UnLockMovementWithStun() {
    if (IsDead)
        return;
    // When the unlock comes early, the timer must not fire later and cut short a following stun.
    _stunTimer.Kill();
    // Has to precede ReturnToRoam, which goes to the stun state for as long as IsStunned is set.
    EndStun();
    ReturnToRoam();
}

void PvPPlayerStateMachine::SetBodyEnabled(bool enabled) {
    if (CharacterController)
        CharacterController->SetEnabled(enabled);
    if (_navMeshObstacle)
        _navMeshObstacle->SetEnabled(enabled);
}

void PvPPlayerStateMachine::OnDeath() {
    // The stun is cleared by hand because UnLockMovementWithStun does nothing for a dead player
    // and would send a living one back to roaming. With the timer gone, no old stun can end after
    // the revive.
    _stunTimer.Kill();
    IsStunned = false;
    PvPCharacterStateMachine::OnDeath();
    if (CombatController)
        CombatController->OnDeath();
    if (auto* ui = UI())
        ui->LockAllButtons();
    SetBodyEnabled(false);
    auto log = PvPControllerService ? PvPControllerService->BattleLog : nullptr;
    if (log)
        log->IsDead = true;
    if (SkillController)
        SkillController->OnDeath();
    if (log)
        log->DeadCount += 1;
}

void PvPPlayerStateMachine::InstantKill() {
    // Goes straight to the dead state, whose entry runs OnDeath, without any health value being
    // reported.
    SwitchState(std::make_unique<PvPPlayerDeadState>(*this));
}

void PvPPlayerStateMachine::Revive(const engine::Vector3& position) {
    PvPCharacterStateMachine::Revive(position);
    SetBodyEnabled(true);
    if (SkillController)
        SkillController->CanUseSkill = true;
    if (auto* ui = UI())
        ui->UnlockAllButtons();
    // Other kinds of evolution controller fail the cast and are skipped. The player's own one
    // starts a recharge that was asked for during death.
    if (auto* driver =
            dynamic_cast<PvPPlayerEvolutionController*>(PvPCharacterEvolutionController.Get()))
        driver->OnRevive();
    // Must be renewed before the next LateUpdate, which could otherwise put the body back where it
    // died.
    _lastValidPosition = transform().position();
    // Comes last, once body, controls and position are restored, because it may enter free roam at
    // once.
    ReturnToRoam();
}

void PvPPlayerStateMachine::UpdateLastValidPosition() {
    // The height is not checked, so call this only with the body on the ground: PinToGround would
    // keep restoring a stored height other than 0.
    _lastValidPosition = transform().position();
}

void PvPPlayerStateMachine::LateUpdate() {
    if (!IgnoreLastValidPosition)
        PinToGround(transform(), _lastValidPosition);
}

}  // namespace Glimmets::PvP
