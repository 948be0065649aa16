#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "lobby/results/EndgamePanel.h"
#include "online/protocol/GameModeType.h"
#include "online/protocol/SocketCommands.h"
#include "tests/lobby/LobbyWorld.h"

namespace Glimmets::testing {

// One character of the battle as the end screen reads it.
struct Fighter {
    int id = 1;
    std::string name = "Tester";
    int team = 0;
    std::string assetCode = "Bubo";
    int kills = 0;
    std::vector<float> damage = {0, 0, 0};  // given by skills 0, 1 and 2
};

// The client in the lobby over the fake backend, then a battle scene of its own holding the
// battle's hub (log, roster, analytics), the characters and the content's end screen, as the
// match flow leaves them at the end of a battle. Open calls the screen's Init.
class EndScreenWorld {
public:
    // The first fighter is the local player.
    explicit EndScreenWorld(std::vector<Fighter> fighters = {Fighter{}},
                            GameModeType mode = GameModeType::Duel,
                            nlohmann::json trophyItems = Items({100, 200, 300}));

    static nlohmann::json Items(const std::vector<int>& requiredFame);

    void Open(int rank, int fameBefore, int fameAfter);
    // Scripts the battle result's reply (a JSON text) and the profile refresh's.
    void ReplyResult(const std::string& body = "[]");
    void ReplyProfile() { lobby.ReplyProfile(); }
    // Frames until the screen has revealed, at most the given seconds; the seconds it took.
    std::optional<double> UntilRevealed(double limit = 3);
    // The times (seconds after the call) at which each probe first held, stepping frame by
    // frame for the given seconds; -1 for one that never did.
    std::vector<double> FirstTimes(const std::vector<std::function<bool()>>& probes,
                                   double seconds);

    engine::GameObject& Named(const std::string& name) const;

    LobbyWorld lobby;
    PvP::PvPControllerService* service = nullptr;
    PvP::PvPCombatController* roster = nullptr;
    BattleEnd::EndgamePanel* panel = nullptr;
    PvP::PvPPlayerStateMachine* player = nullptr;

private:
    void BuildBattle(engine::Scene& scene);

    std::vector<Fighter> fighters_;
};

}  // namespace Glimmets::testing
