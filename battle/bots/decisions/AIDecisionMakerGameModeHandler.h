#pragma once

#include "engine/Ref.h"

namespace Glimmets::PvP {

class AIDecisionMaker;
class PvPAIStateMachine;
struct PvPAICombatState;

// A mode's decision tree for one bot, made anew at every Init of its decision maker, which owns
// it. Listeners it holds are removed by UnSubscribeEvents and made again by ResumeEvents when
// decisions resume. Main thread only.
class AIDecisionMakerGameModeHandler {
public:
    AIDecisionMakerGameModeHandler(PvP::AIDecisionMaker& maker, PvP::PvPAIStateMachine& machine);
    virtual ~AIDecisionMakerGameModeHandler() = default;
    AIDecisionMakerGameModeHandler(const AIDecisionMakerGameModeHandler&) = delete;
    AIDecisionMakerGameModeHandler& operator=(const AIDecisionMakerGameModeHandler&) = delete;

    engine::Ref<PvP::AIDecisionMaker> AIDecisionMaker;
    engine::Ref<PvP::PvPAIStateMachine> PvPAIStateMachine;

    virtual void SubscribeEvents() {}
    // Decisions go on after a stop: what it missed meanwhile is caught up and it listens again.
    virtual void ResumeEvents() { SubscribeEvents(); }
    virtual void UnSubscribeEvents() {}
    virtual void MakeDecision() = 0;

protected:
    // A character this client does not drive as a bot is frozen (logged with logStopping) and
    // decides nothing: true when that is so, or when maker or bot are gone.
    bool FrozenUnlessLocalAI(bool logStopping);
    // The bot's health over its maximum.
    float HealthFraction() const;
    // The bot flees at this health: the threshold is above its health fraction.
    bool ShouldFlee() const;
};

}  // namespace Glimmets::PvP
