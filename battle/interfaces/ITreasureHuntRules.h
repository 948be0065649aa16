#pragma once

#include <vector>

#include "battle/arena/Breakables.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// What the TreasureHunt map needs of the TreasureHunt rules (whose component is the mode's
// IModeRules): the cases the treasure can be in, in map order, handed over by the map once the
// characters are placed.
class ITreasureHuntRules {
public:
    virtual ~ITreasureHuntRules() = default;

    std::vector<engine::Ref<BreakableTreasureCase>> TreasureCases;
};

}  // namespace Glimmets::PvP
