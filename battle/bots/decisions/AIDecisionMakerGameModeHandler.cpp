/*
 * Holds the checks that the mode handlers share: whether this client drives the bot, and whether
 * its health calls for flight. Both cope with a maker or bot that is gone.
 */
#include "battle/bots/decisions/AIDecisionMakerGameModeHandler.h"

#include <memory>
#include <string>

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/bots/states/PvPAIHoldStates.h"
#include "engine/Log.h"

namespace Glimmets::PvP {

AIDecisionMakerGameModeHandler::AIDecisionMakerGameModeHandler(PvP::AIDecisionMaker& maker,
                                                               PvP::PvPAIStateMachine& machine)
    : AIDecisionMaker(&maker), PvPAIStateMachine(&machine) {}

bool AIDecisionMakerGameModeHandler::FrozenUnlessLocalAI(bool logStopping) {
    auto* machine = PvPAIStateMachine.Get();
    if (!machine || !AIDecisionMaker)
        return true;
    if (machine->PlayerType == PvPCharacterStateMachine::PlayerTypes::localAI)
        return false;
    // An already frozen bot is left alone, so repeated calls neither restart the state nor log
    // again.
    if (!dynamic_cast<PvPAIFrozenState*>(machine->CurrentState())) {
        if (logStopping)
            engine::Log::Info("Stopping For = " + std::to_string(machine->Id));
        machine->SwitchState(std::make_unique<PvPAIFrozenState>(*machine));
    }
    return true;
}

float AIDecisionMakerGameModeHandler::HealthFraction() const {
    return PvPAIStateMachine ? PvPAIStateMachine->GetHealthPercent() : 0;
}

// Thirty seconds into a battle, below 1000 fame, the threshold is 0.75 - 30 * 0.01 = 0.45: a bot
// at 0.4 flees, one at 0.5 stays.
bool AIDecisionMakerGameModeHandler::ShouldFlee() const {
    return AIDecisionMaker && AIDecisionMaker->RunAwayHealth() > HealthFraction();
}

}  // namespace Glimmets::PvP
