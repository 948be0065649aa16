#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

// A treasure case of the TreasureHunt map as the rules see it: whether it is the case the start
// message names.
class BreakableTreasureCase : public engine::Behaviour {
public:
    bool IsTarget = false;
};

// What the TreasureHunt map needs of the TreasureHunt rules (whose component is the mode's
// IModeRules): the cases the treasure can be in, in map order, handed over by the map once the
// characters are placed.
class ITreasureHuntRules {
public:
    virtual ~ITreasureHuntRules() = default;

    std::vector<engine::Ref<BreakableTreasureCase>> TreasureCases;
};

}  // namespace Glimmets::PvP
