#pragma once

#include "battle/arena/MapBase.h"

namespace Glimmets::PvP {

// The TreasureHunt map: its breakable objects are the treasure cases of the TreasureHunt rules.
class TreasureHuntMap : public MapBase {
public:
    // Hands BreakableMapObjectList to the rules; logged and nothing else without them.
    void SetSpecialSettings() override;
};

}  // namespace Glimmets::PvP
