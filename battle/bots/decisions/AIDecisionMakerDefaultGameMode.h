#pragma once

#include "battle/bots/decisions/AIDecisionMakerGameModeHandler.h"

namespace Glimmets::PvP {

// Duel, Deathmatch, Team and Shootout: keep the distance until an attack is allowed, then break
// objects in sight before fighting; flee when hurt or healing.
class AIDecisionMakerDefaultGameMode : public AIDecisionMakerGameModeHandler {
public:
    using AIDecisionMakerGameModeHandler::AIDecisionMakerGameModeHandler;
    void MakeDecision() override;
};

}  // namespace Glimmets::PvP
