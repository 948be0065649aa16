/*
 * Holds one player's scoreboard figures as plain values, so that sorting and filling the board
 * need not go back to the character.
 */
#pragma once

#include <string>

namespace Glimmets::BattleEnd {

// One row of the team scoreboard.
struct TeamGameScoreBoardData {
    TeamGameScoreBoardData(bool isPlayerData, std::string name, int team, int killCount,
                           int totalDamage, std::string profileSprite)
        : IsPlayerData(isPlayerData),
          Name(std::move(name)),
          Team(team),
          KillCount(killCount),
          TotalDamage(totalDamage),
          ProfileSprite(std::move(profileSprite)) {}

    // Marks the local player's row, whose name gets its own colour.
    bool IsPlayerData;
    std::string Name;
    // Compared with the local player's team to choose the list the row goes into.
    int Team;
    int KillCount;
    int TotalDamage;
    std::string ProfileSprite;  // sprite name
};

}  // namespace Glimmets::BattleEnd
