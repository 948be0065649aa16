#pragma once

#include "battle/bots/decisions/AIDecisionMakerGameModeHandler.h"

namespace Glimmets::PvP {

// Wanted: a wanted bot flees; the others hunt wanted characters, and finish off weak ones.
class AIDecisionMakerWantedGameMode : public AIDecisionMakerGameModeHandler {
public:
    using AIDecisionMakerGameModeHandler::AIDecisionMakerGameModeHandler;
    void MakeDecision() override;
};

}  // namespace Glimmets::PvP
