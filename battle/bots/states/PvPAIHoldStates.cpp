/*
 * Parks a stunned or frozen bot through Halt while still watching for its death, and reports a
 * death to the bot.
 */
#include "battle/bots/states/PvPAIHoldStates.h"

#include "battle/bots/PvPAIStateMachine.h"

namespace Glimmets::PvP {
void PvPAIStunState::Enter() {
    CheckDeath();
    Halt();
}

void PvPAIStunState::Exit() {
    UncheckDeath();
    EnableAgent();
}

void PvPAIFrozenState::Enter() {
    Halt();
    CheckDeath();
}

void PvPAIDeadState::Enter() {
    StateMachine.OnDeath();
}

}  // namespace Glimmets::PvP
