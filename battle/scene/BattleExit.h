#pragma once

#include <string>

namespace Glimmets::PvP {

// Leaves the battle for the lobby: the base scene through the loading screen, every other scene
// unloaded (the battle's own with its connection). The reason is logged at error level.
void ReturnToLobby(const std::string& reason);

}  // namespace Glimmets::PvP
