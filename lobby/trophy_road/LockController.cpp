/*
 * Works out the claimable items as passed minus owned, comparing trophy ids and not list
 * positions, since Items may lack some trophies. The three lists are members but are rebuilt on
 * each call.
 */
#include "lobby/trophy_road/LockController.h"

#include <algorithm>

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool LockController::CheckForUnlock(int maxMedalCount,
                                    const std::vector<TrophyItemData>& trophyItemDatas,
                                    const std::vector<UserTrophyItemData>& userTrophyItemDatas,
                                    const std::vector<engine::Ref<TrophyRoadItem>>& items) {
    _itemsToUnlock.clear();
    _passedTrophyIds.clear();
    _unlockedTrophyIds.clear();
    for (const TrophyItemData& trophy : trophyItemDatas) {
        // Relies on the list being sorted by rising requiredFame. With fame 40 and requirements
        // 10, 50, 30, only the first trophy passes; a requirement of exactly 40 would pass too.
        if (trophy.requiredFame > maxMedalCount)
            break;
        _passedTrophyIds.push_back(trophy.id);
    }
    // The id of the embedded trophy record wins; trophyItemId serves when there is none.
    for (const UserTrophyItemData& own : userTrophyItemDatas)
        _unlockedTrophyIds.push_back(own.trophyItem ? own.trophyItem->id : own.trophyItemId);
    // A passed trophy without an item cannot be claimed here and does not affect the result.
    for (const auto& item : items)
        if (item && Contains(_passedTrophyIds, item->TrophyItemData().id) &&
            !Contains(_unlockedTrophyIds, item->TrophyItemData().id))
            _itemsToUnlock.push_back(item);
    for (const auto& item : _itemsToUnlock)
        item->SetAsUnlockable();
    if (_itemUnlockedIndicator)
        _itemUnlockedIndicator->SetActive(false);
    return !_itemsToUnlock.empty();
}

}  // namespace Glimmets::PvPBase::TrophyRoad
