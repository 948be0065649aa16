#pragma once

#include <optional>

#include "online/protocol/GameModeType.h"

namespace Glimmets {

// A development and test run's choice of the client (--play): once signed in, straight from the
// first profile to the waiting room of this mode, with automatic ready. None for the road the
// game takes.
struct PlaySettings {
    std::optional<GameModeType> mode;

    static PlaySettings& Current();
};

}  // namespace Glimmets
