#pragma once

#include "lobby/rewards/CurrencyControllerBase.h"
#include "lobby/trophy_road/CurrencyGainItem.h"
#include "lobby/trophy_road/CurrencyPanelCounters.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The coin trophy; the coin counter shows the new balance once the profile is in.
class CoinGain : public CurrencyGainItem {
protected:
    const std::optional<ItemModelEntry>& Model(const AllItems& allItems) const override {
        return allItems.CoinModel;
    }
    Currency::CurrencyControllerBase* Counter() const override {
        auto* panel = LobbyCurrencyPanel();
        return panel ? panel->CoinController.Get() : nullptr;
    }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
