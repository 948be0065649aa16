/*
 * Finds the authored entry for a road item's trophy and passes its rarity on to the rarity
 * controller.
 */
#include "content/lobby/TrophyItemRarityBinding.h"

#include "lobby/trophy_road/TrophyRoadItem.h"

namespace Glimmets::Content {

void TrophyItemRarityBinding::Start() {
    if (!_rarityController || !_rarityController->_trophyRoadItem || !_itemData)
        return;
    const TrophyItemData& trophy = _rarityController->_trophyRoadItem->TrophyItemData();
    // The first entry with both id and type wins; a later duplicate is never reached.
    for (const PvPBase::TrophyRoad::ItemPersistentData& data : *_itemData)
        if (data.Id == trophy.id && data.ItemType == trophy.type) {
            _rarityController->Init(data.ItemRarity);
            return;
        }
}

}  // namespace Glimmets::Content
