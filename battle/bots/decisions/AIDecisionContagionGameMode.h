#pragma once

#include "battle/bots/decisions/AIDecisionMakerGameModeHandler.h"

namespace Glimmets::PvP {

// Contagion: no breakables; fight what is in sight once the peace is over, unless hurt and
// healing.
class AIDecisionContagionGameMode : public AIDecisionMakerGameModeHandler {
public:
    using AIDecisionMakerGameModeHandler::AIDecisionMakerGameModeHandler;
    void MakeDecision() override;
};

}  // namespace Glimmets::PvP
