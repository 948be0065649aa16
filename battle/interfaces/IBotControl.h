#pragma once

#include "engine/math/Color.h"

namespace Glimmets::PvP {

// What the battle scene needs of the driver of a character this device does not steer (a bot,
// or a human rival followed through its datagrams); the bot state machine implements it. Main
// thread only.
class IBotControl {
public:
    virtual ~IBotControl() = default;

    // The host simulates it: its decision maker decides now and keeps deciding.
    virtual void MakeDecision() = 0;
    // Its datagrams drive it again: the decision maker lets go.
    virtual void ClaimCharacterControl() = 0;
    // A death the battle server passed on: a new dead state.
    virtual void EnterDeadState() = 0;
    // A team-mate of the local player: its ground circle takes the colour and its health bar
    // shows the local player's team.
    virtual void ShowAsTeamMate(const engine::Color& groundCircle, int localTeam) = 0;
};

}  // namespace Glimmets::PvP
