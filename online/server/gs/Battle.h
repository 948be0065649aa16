#pragma once

#include <string>

#include "engine/Ref.h"

namespace Glimmets {
class BattleStartReceivedEvent;
class GameServerService;
}  // namespace Glimmets

namespace Glimmets::GS {

// The battle-start call of matchmaking.
class Battle {
public:
    explicit Battle(GameServerService& facade) : facade_(facade) {}

    // Posts the game mode (and the room, when given); fires e with the reply text. A failure is
    // retried with the same arguments after a growing pause while the application runs.
    void Start(int gameModeType, const std::string& roomId, BattleStartReceivedEvent* e);

private:
    void Start(int gameModeType, const std::string& roomId, engine::Ref<BattleStartReceivedEvent> e,
               int attempt);

    GameServerService& facade_;
};

}  // namespace Glimmets::GS
