#pragma once

#include "engine/routine/RoutineHandle.h"
#include "modes/framework/CharacterElement.h"

namespace Glimmets::PvP::UI {

// TreasureHunt's record of one character: its stars and whether it carries the treasure.
class TreasureHuntInterfaceElement : public CharacterElement {
public:
    int StarCount = 0;
    bool IsTarget = false;              // the carrier
    engine::RoutineHandle StarRoutine;  // this element's one star routine, while it carries

    // Marks or clears the carrier: the indicators, the treasure object it shows and the bots'
    // wanted flag.
    void SetTarget(bool isTarget);
    // The indicators and the carried treasure object together.
    void ShowIndicator(bool flag);
    // The stars as the battle server counts them (a reconnection).
    void UpdateStarTotalStar(int total) { StarCount = total; }
};

}  // namespace Glimmets::PvP::UI
