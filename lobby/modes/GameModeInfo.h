#pragma once

#include <string>

#include "online/protocol/GameModeType.h"

namespace Glimmets {

// The first-time description of one mode; its preferences key holds 1 once it was shown.
struct GameModeInfo {
    Glimmets::GameModeType GameModeType = Glimmets::GameModeType::Duel;
    std::string GameModeIdentifier;
    std::string GameModeName;
    std::string GameModeDescription;
    std::string ModeSprite;

    bool IsShowable() const;
    void SetShow() const;
};

}  // namespace Glimmets
