#pragma once

#include "lobby/trophy_road/GlimmetTrophyItem.h"
#include "lobby/trophy_road/TrophyCode.h"

namespace Glimmets::PvPBase::TrophyRoad {

// A creature-unlock trophy: its code is the creature's catalogue id.
class GlimmetUnlock : public GlimmetTrophyItem {
protected:
    std::optional<int> GlimmetId() const override { return CodeNumber(TrophyItemData().code); }
    std::string PanelName(const std::string& assetCode) const override { return assetCode; }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
