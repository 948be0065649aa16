#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {
struct RoomInfoCommand;
}

namespace Glimmets::PvP {

class PlayerRoster;
class PvPCharacterStateMachine;

// What the match flow and the in-battle sync need of a game mode's rules: one component per mode
// in the battle scene, inactive until started, implemented in modes/. Main thread only.
class IModeRules : public engine::Behaviour {
public:
    // Battle start, while the battle is still frozen: activates the rules for the local
    // player's character and the roster (in roster order).
    virtual void Init(PvPCharacterStateMachine& player, const PlayerRoster& roster) = 0;
    // After a reconnection, once the roster's deaths, health and positions are restored. Modes
    // without a restore ignore it.
    virtual void UpdateGameDataAfterReconnection(const RoomInfoCommand& reply) = 0;
    // For the battle log at the gain message (Wanted): the local player's stars and the best of
    // everyone else's. 0 in the other modes.
    virtual int GetPlayerStarScore() const { return 0; }
    virtual int GetBestStarScore() const { return 0; }
};

}  // namespace Glimmets::PvP
