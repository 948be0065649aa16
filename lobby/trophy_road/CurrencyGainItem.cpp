/*
 * Serves each currency trophy through the subclass's Model and Counter: the optional entry is
 * tested before its address is taken, so a trophy without a model places nothing, yet its panel
 * still gets the trophy's own texts.
 */
#include "lobby/trophy_road/CurrencyGainItem.h"

#include "engine/Log.h"
#include "lobby/rewards/CurrencyControllerBase.h"

namespace Glimmets::PvPBase::TrophyRoad {

void CurrencyGainItem::CreateModel() {
    engine::Log::Info("Creating mode unlock trophy: " + TrophyItemData().code);
    if (_allItems && Model(*_allItems))
        PlaceModel(&*Model(*_allItems));
}

TrophyUnlockPanelItem CurrencyGainItem::PanelItem() const {
    const ItemModelEntry* entry = _allItems && Model(*_allItems) ? &*Model(*_allItems) : nullptr;
    return ModelPanelItem(entry, TrophyItemData().description);
}

void CurrencyGainItem::OnProfileRefreshed() {
    if (auto* counter = Counter())
        counter->SetToUserData();
}

}  // namespace Glimmets::PvPBase::TrophyRoad
