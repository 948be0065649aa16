#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {
struct UserGainCommand;
}

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// The end-of-battle screen as the match flow opens it (implemented in lobby/). Main thread only.
class EndgamePanel : public engine::Behaviour {
public:
    // Opens the screen: fills and posts the battle log and shows the result of gainCommand.
    virtual void Init(bool isWon, PvPCharacterStateMachine& player,
                      const UserGainCommand& gainCommand) = 0;
};

}  // namespace Glimmets::PvP
