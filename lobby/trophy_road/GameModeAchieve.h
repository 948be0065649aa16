#pragma once

#include "lobby/trophy_road/PanelTrophyItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A game-mode trophy: the mode's model, and the mode's description on the claim panel.
class GameModeAchieve : public PanelTrophyItem {
protected:
    void CreateModel() override;
    TrophyUnlockPanelItem PanelItem() const override;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
