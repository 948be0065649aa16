/*
 * Holds the bot in a skill, either walking on or with its agent off, and puts turning back
 * afterwards. MovementActiveOnSkillUse decides which on entry and is cleared on exit, so it counts
 * for one use only.
 */
#include "battle/bots/states/PvPAISkillUseState.h"

#include <string>

#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"

namespace Glimmets::PvP {

PvPAISkillUseState::PvPAISkillUseState(PvPAIStateMachine& machine, SkillType skill)
    : PvPAIBaseState(machine, "Skill-" + std::to_string(static_cast<int>(skill))) {}

void PvPAISkillUseState::Enter() {
    CheckDeath();
    auto* combat = StateMachine.CombatController.Get();
    auto* maker = DecisionMaker();
    if (combat && combat->MovementActiveOnSkillUse) {
        if (maker && maker->MoveAnotherTargetOnUsingSkill)
            SetDestination(maker->CurrentDesiredPosition);
    } else if (auto* agent = Agent()) {
        // This state does not turn the agent back on; the next state's entry has to.
        agent->DisableAgent();
    }
    if (auto* agent = Agent(); agent && agent->Agent)
        agent->Agent->SetAngularSpeed(0);
}

void PvPAISkillUseState::Exit() {
    UncheckDeath();
    SetAnimation();
    // Without this the turn speed of 0 set on entry would carry over into later states.
    if (auto* agent = Agent(); agent && agent->Agent)
        agent->Agent->SetAngularSpeed(kTurnSpeed);
    if (auto* combat = StateMachine.CombatController.Get())
        combat->MovementActiveOnSkillUse = false;
}

}  // namespace Glimmets::PvP
