#pragma once

#include <optional>
#include <string>

#include "lobby/trophy_road/PanelTrophyItem.h"

namespace Glimmets::Currency {
class CurrencyControllerBase;
}

namespace Glimmets::PvPBase::TrophyRoad {

// A currency trophy (coin, DNA or gem): the currency's one model, the trophy's own name and
// description on the panel, and the lobby's counter of that currency set to the refreshed
// balance before the panel can be closed.
class CurrencyGainItem : public PanelTrophyItem {
protected:
    void CreateModel() override;
    TrophyUnlockPanelItem PanelItem() const override;
    void OnProfileRefreshed() override;

    virtual const std::optional<ItemModelEntry>& Model(const AllItems& allItems) const = 0;
    // The lobby counter of this currency; none when the lobby shows none.
    virtual Currency::CurrencyControllerBase* Counter() const = 0;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
