#pragma once

namespace Glimmets {

// A game mode's numeric code, the value exchanged with the backend.
enum class GameModeType {
    Duel = 6,
    Deathmatch = 7,
    Wanted = 8,
    Contagion = 9,
    TreasureHunt = 10,
    Team = 11,
    Shootout = 12,
};

}  // namespace Glimmets
