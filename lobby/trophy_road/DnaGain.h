#pragma once

#include "lobby/rewards/CurrencyControllerBase.h"
#include "lobby/trophy_road/CurrencyGainItem.h"
#include "lobby/trophy_road/CurrencyPanelCounters.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The DNA trophy; the DNA counter shows the new balance once the profile is in.
class DnaGain : public CurrencyGainItem {
protected:
    const std::optional<ItemModelEntry>& Model(const AllItems& allItems) const override {
        return allItems.DnaModel;
    }
    Currency::CurrencyControllerBase* Counter() const override {
        auto* panel = LobbyCurrencyPanel();
        return panel ? panel->DnaController.Get() : nullptr;
    }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
