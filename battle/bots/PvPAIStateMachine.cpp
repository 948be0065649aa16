/*
 * Turns battle events into state switches: the bot waits frozen until the battle starts, then
 * follows its decision maker, interrupted by skills, stuns, freezes and death. One timer ends a
 * stun, the other releases a skill state held too long. The stun, skill and death flags decide
 * which events are let through, so they have to change together with the state.
 * InitializeWithGlimmet has to come before OnBattleStart, because it fetches the decision maker
 * that OnBattleStart initialises.
 */
#include "battle/bots/PvPAIStateMachine.h"

#include <memory>

#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAIHealthController.h"
#include "battle/bots/PvpAIBuffController.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/bots/states/PvPAIHoldStates.h"
#include "battle/bots/states/PvPAIRoamingState.h"
#include "battle/bots/states/PvPAISkillUseState.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/evolution/PvPCharacterEvolutionController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "online/config/RemoteConfig.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets::PvP {

PvPAIStateMachine::PvPAIStateMachine() = default;
PvPAIStateMachine::~PvPAIStateMachine() = default;

void PvPAIStateMachine::GetServices() {
    PvPCharacterStateMachine::GetServices();
    BuffController = std::make_unique<PvpAIBuffController>(*this);
    RageController = std::make_unique<PvpAIRageController>(*this);
}

void PvPAIStateMachine::InitializeWithGlimmet(const engine::Prefab& glimmet, Rival& rival) {
    PvPCharacterStateMachine::InitializeWithGlimmet(glimmet, rival);
    if (GlimmetController) {
        if (rival.glimmy && rival.glimmy->Glimmy)
            GlimmetController->PersistentData.GlimmetId = rival.glimmy->Glimmy->id;
        DecisionMaker = GlimmetController->DecisionMaker;
    }
    if (DecisionMaker)
        AiDatas = DecisionMaker->AiDatas;
    SwitchState(std::make_unique<PvPAIFrozenState>(*this));
}

void PvPAIStateMachine::OnBattleStart(bool) {
    SetFrozen(false);
    // Set before the decision maker starts, so that its decisions already count from this battle.
    BattleStartTime = engine::CurrentClock().SteadyMilliseconds();
    if (DecisionMaker)
        DecisionMaker->Init(*this);
    auto& config = RemoteConfig::GetInstance();
    if (config.GetRemoteBoolValue(config.PlayerEvolveActive) && PvPCharacterEvolutionController)
        PvPCharacterEvolutionController->SetAICanEvolveCondition();
}

void PvPAIStateMachine::OnFreezeStateChanged(bool isFrozen) {
    // Recorded even for a dead character, so the flag is up to date when it revives.
    SetFrozen(isFrozen);
    if (IsDead)
        return;
    // A thaw before the decision maker is initialised leaves the state alone; OnBattleStart gets
    // the bot going.
    if (isFrozen)
        SwitchState(std::make_unique<PvPAIFrozenState>(*this));
    else if (DecisionMaker && DecisionMaker->IsInitialized)
        DecisionMaker->MakeDecision();
}

void PvPAIStateMachine::OnSkillUse(SkillType skillType) {
    if (IsStunned)
        return;
    // Each use gets its full 4 s. With skills at 0 s and 3 s, the first timer would otherwise cut
    // the second skill off after 1 s.
    _skillStateWatchdog.Kill();
    _skillStateWatchdog =
        BattleTimers::After(*this, kSkillStateWatchdogSeconds, [this] { SkillStateWatchdog(); });
    SwitchState(std::make_unique<PvPAISkillUseState>(*this, skillType));
    IsUsingSkill = true;
}

void PvPAIStateMachine::SkillStateWatchdog() {
    // A skill that ends normally does not stop the timer, so the current state tells whether there
    // is anything to release.
    if (!dynamic_cast<PvPAISkillUseState*>(CurrentState()))
        return;
    engine::Log::Error("SKILL STATE BUG");
    IsUsingSkill = false;
    if (DecisionMaker)
        DecisionMaker->OnSkillUseCompleted();
    else
        ChangeCurrentStateToRoam(*this);
}

void PvPAIStateMachine::SetHitbox() {
    if (HitBox && GlimmetController)
        HitBox->SetRadius(GlimmetController->PersistentData.HitboxRadius);
}

void PvPAIStateMachine::SetMovementSpeed(float speed) {
    // Kept even without an agent, because the combat controller's move tween takes its speed from
    // here.
    MovementSpeed = speed;
    if (AgentController && AgentController->Agent)
        AgentController->Agent->SetSpeed(speed);
}

void PvPAIStateMachine::LockMovementWithStun(float stunDuration) {
    if (IsDead)
        return;
    // A new stun replaces what is left of the old one: 3 s followed after 1 s by a stun of 1 s
    // ends 2 s after the first began.
    _stunTimer.Kill();
    SwitchState(std::make_unique<PvPAIStunState>(*this));
    _stunTimer = BattleTimers::After(*this, stunDuration, [this] { UnLockMovementWithStun(); });
    IsStunned = true;
}

void PvPAIStateMachine::UnLockMovementWithStun() {
    if (IsDead)
        return;
    // The stun may also be ended from outside before its time, and the timer must not fire later
    // into another stun.
    _stunTimer.Kill();
    EndStun();
    if (IsFrozen()) {
        SwitchState(std::make_unique<PvPAIFrozenState>(*this));
        return;
    }
    // Roaming takes the bot out of the stun state even when there is no decision maker to choose
    // the next one.
    SwitchState(std::make_unique<PvPAIRoamingState>(*this, "Roam"));
    if (DecisionMaker)
        DecisionMaker->MakeDecision();
}

void PvPAIStateMachine::SetBodyEnabled(bool enabled) {
    if (AgentController) {
        if (enabled)
            AgentController->EnableAgent();
        else
            AgentController->DisableAgent();
    }
    if (HitBox)
        HitBox->SetEnabled(enabled);
}

void PvPAIStateMachine::OnDeath() {
    if (IsDead)
        return;
    // Neither timer may outlive this life: the rest of a long stun could otherwise end a new stun
    // early after a revive.
    _stunTimer.Kill();
    _skillStateWatchdog.Kill();
    IsStunned = false;
    if (DecisionMaker)
        DecisionMaker->StopMakingDecisions();
    if (AgentController)
        AgentController->DisableAgent();
    if (CombatController)
        CombatController->OnDeath();
    PvPCharacterStateMachine::OnDeath();
    if (HitBox)
        HitBox->SetEnabled(false);
}

void PvPAIStateMachine::InstantKill() {
    if (IsDead)
        return;
    SwitchState(std::make_unique<PvPAIDeadState>(*this));
}

void PvPAIStateMachine::Revive(const engine::Vector3& position) {
    PvPCharacterStateMachine::Revive(position);
    // Gives back what OnDeath switched off: the agent, the hitbox and, through Init, the
    // decisions. Init comes last, so that they start from the new position.
    SetBodyEnabled(true);
    if (AgentController)
        AgentController->Warp(position);
    if (DecisionMaker)
        DecisionMaker->Init(*this);
}

void PvPAIStateMachine::OnDestroy() {
    // Both timers' callbacks use this object, so they are stopped before it goes.
    _stunTimer.Kill();
    _skillStateWatchdog.Kill();
    PvPCharacterStateMachine::OnDestroy();
}

void PvPAIStateMachine::MakeDecision() {
    if (DecisionMaker)
        DecisionMaker->MakeDecision();
}

void PvPAIStateMachine::ClaimCharacterControl() {
    if (DecisionMaker)
        DecisionMaker->ClaimCharacterControl();
}

void PvPAIStateMachine::EnterDeadState() {
    SwitchState(std::make_unique<PvPAIDeadState>(*this));
}

void PvPAIStateMachine::ShowAsTeamMate(const engine::Color& groundCircle, int localTeam) {
    if (BottomCircle)
        BottomCircle->SetColor(groundCircle);
    // Only this type of health controller has a bar coloured by side; with another type just the
    // circle changes.
    if (auto* health = dynamic_cast<PvPAIHealthController*>(HealthController()))
        health->SetHealthBarVisualByLevel(localTeam);
}

}  // namespace Glimmets::PvP
