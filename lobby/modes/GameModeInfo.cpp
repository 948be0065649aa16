/*
 * Keeps a mode's shown flag in the player preferences, where a missing key reads as 0, not yet
 * shown.
 */
#include "lobby/modes/GameModeInfo.h"

#include "engine/Preferences.h"

namespace Glimmets {

bool GameModeInfo::IsShowable() const {
    return engine::PlayerPrefs::GetInt(GameModeIdentifier, 0) == 0;
}

void GameModeInfo::SetShow() const {
    engine::PlayerPrefs::SetInt(GameModeIdentifier, 1);
}

}  // namespace Glimmets
