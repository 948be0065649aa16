#pragma once

#include <string>

#include "battle/characters/health/DeathWatch.h"
#include "battle/characters/state/PvPState.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

class AIDecisionMaker;
class PvPAIAgentController;
class PvPAIStateMachine;
class PvPCharacterHealthController;
class PvPCharacterAnimationController;

// Base of the bots' states: the death watch (a death reported by the health controller while
// it is on switches the bot to its dead state), the walk animation from the agent's velocity,
// and the death-zone clamp. A state never outlives its bot. Main thread only.
class PvPAIBaseState : public PvPState {
public:
    PvPAIBaseState(PvPAIStateMachine& machine, std::string shortDescription)
        : PvPState(std::move(shortDescription)), StateMachine(machine) {}
    ~PvPAIBaseState() override;

    PvPAIStateMachine& StateMachine;

    void CheckDeath();
    void UncheckDeath();
    void OnDeath();
    void SetAnimation();
    engine::Vector3 EscapeDeathZone(const engine::Vector3& position) const;

protected:
    // The bot's parts; null when missing.
    PvPAIAgentController* Agent() const;
    AIDecisionMaker* DecisionMaker() const;
    PvPCharacterAnimationController* Animation() const;
    // Agent on, or off with its velocity zeroed first.
    void EnableAgent();
    void StopAgent();
    void SetDestination(const engine::Vector3& point);
    // Idle, decisions stopped, agent stopped and off.
    void Halt();

private:
    DeathWatch deathWatch_;
};

}  // namespace Glimmets::PvP
