#pragma once

#include "lobby/rewards/CurrencyControllerBase.h"
#include "lobby/trophy_road/CurrencyGainItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The gem trophy; the lobby shows no gem counter.
class GemGain : public CurrencyGainItem {
protected:
    const std::optional<ItemModelEntry>& Model(const AllItems& allItems) const override {
        return allItems.GemModel;
    }
    Currency::CurrencyControllerBase* Counter() const override { return nullptr; }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
