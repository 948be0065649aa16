/*
 * Routes the bot's set-up, battle start, skill use, freezes and death to its states and
 * controllers. The decision maker comes from the creature, so set-up must run before the battle
 * starts, when Init hands it this bot. A dead state's Enter runs OnDeath here, which shuts the
 * parts down one after another.
 */
#include "tutorial/bot/TutorialAiStateMachine.h"

#include <memory>

#include "tutorial/bot/TutorialAiAgentController.h"
#include "tutorial/bot/TutorialAiDecisionMaker.h"
#include "tutorial/bot/TutorialAiStates.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialGlimmetController.h"

namespace Glimmets::PvP::Tutorial {

void TutorialAiStateMachine::InitializeWithGlimmet() {
    gameObject().SetActive(true);
    TutorialCharacterStateMachine::InitializeWithGlimmet();
    if (GlimmetController)
        DecisionMaker = GlimmetController->DecisionMaker;
}

void TutorialAiStateMachine::OnBattleStart(bool /*started*/) {
    if (DecisionMaker)
        DecisionMaker->Init(this);
}

void TutorialAiStateMachine::OnSkillUse(SkillType skillType) {
    SwitchState(std::make_unique<TutorialAiSkillUseState>(*this, skillType));
}

void TutorialAiStateMachine::SetHitbox() {
    if (_collider && GlimmetController)
        _collider->SetRadius(GlimmetController->PersistentData.HitboxRadius);
}

void TutorialAiStateMachine::SetMovementSpeed(float speed) {
    TutorialCharacterStateMachine::SetMovementSpeed(speed);
    if (AgentController && AgentController->Agent)
        AgentController->Agent->SetSpeed(speed);
}

// A dead bot ignores both freeze and thaw, otherwise either could lead it out of its dead state.
// The frozen state stops the decisions, so a thaw has to ask for a new one; before Init there is
// none to ask for.
void TutorialAiStateMachine::OnFreezeStateChanged(bool isFrozen) {
    if (dynamic_cast<TutorialAiDeadState*>(CurrentState()))
        return;
    if (isFrozen)
        SwitchState(std::make_unique<TutorialAiFrozenState>(*this));
    else if (DecisionMaker && DecisionMaker->IsInitialized)
        DecisionMaker->MakeDecision();
}

void TutorialAiStateMachine::OnDeath() {
    if (DecisionMaker)
        DecisionMaker->StopMakingDecisions();
    if (AgentController)
        AgentController->DisableAgent();
    // Ends the pending wait that would otherwise switch healing on up to 3 seconds after the
    // death.
    if (CombatController)
        CombatController->OnDeath();
    TutorialCharacterStateMachine::OnDeath();
    if (_collider)
        _collider->SetEnabled(false);
}

}  // namespace Glimmets::PvP::Tutorial
