#pragma once

#include "battle/bots/states/PvPAIBaseState.h"

namespace Glimmets::PvP {

// The states in which a bot neither decides nor walks.

// Stunned: idle, its decisions stopped and its agent off until the stun ends.
class PvPAIStunState : public PvPAIBaseState {
public:
    explicit PvPAIStunState(PvPAIStateMachine& machine) : PvPAIBaseState(machine, "Stun") {}
    void Enter() override;
    void Tick(float) override {}
    void Exit() override;
};

// Frozen: the battle is frozen or another client drives the character; the agent stays off
// until a later state turns it on.
class PvPAIFrozenState : public PvPAIBaseState {
public:
    explicit PvPAIFrozenState(PvPAIStateMachine& machine) : PvPAIBaseState(machine, "Frozen") {}
    void Enter() override;
    void Tick(float) override {}
    void Exit() override { UncheckDeath(); }
};

// Dead: entering it runs the bot's death.
class PvPAIDeadState : public PvPAIBaseState {
public:
    explicit PvPAIDeadState(PvPAIStateMachine& machine) : PvPAIBaseState(machine, "Dead") {}
    void Enter() override;
    void Tick(float) override {}
    void Exit() override {}
};

}  // namespace Glimmets::PvP
