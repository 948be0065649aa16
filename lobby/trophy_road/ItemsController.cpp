/*
 * Builds the row of road items from the trophy list, after Init has fetched the service that holds
 * the models. Each trophy's type selects a template, and the user's records decide whether the
 * item starts locked. The built items are collected in Items for later use.
 */
#include "lobby/trophy_road/ItemsController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/services/FindService.h"
#include "online/trophy/TrophyRoadService.h"

namespace Glimmets::PvPBase::TrophyRoad {

void ItemsController::Init() {
    _trophyRoadService = FindService<Glimmets::TrophyRoadService>();
}

void ItemsController::CreateItems(const std::vector<TrophyItemData>& trophyItemDatas,
                                  const std::vector<UserTrophyItemData>& userItemDatas) {
    if (_isCreated)
        return;
    // Set before building, so a first call with an empty list also counts as the one creation.
    _isCreated = true;
    Items.clear();
    // Static, so the reference handed to the items stays valid after this call when there is no
    // service.
    static const AllItems kNoModels;
    const AllItems& models = _trophyRoadService ? _trophyRoadService->AllItems : kNoModels;
    for (const TrophyItemData& trophy : trophyItemDatas) {
        const auto found = _itemTemplates.find(trophy.type);
        if (found == _itemTemplates.end()) {
            engine::Log::Warning("No trophy road item for trophy type " +
                                 std::to_string(static_cast<int>(trophy.type)) + ": " +
                                 trophy.name);
            continue;
        }
        engine::GameObject& object = engine::Instantiate(found->second, &transform());
        object.transform().SetLocalPosition(_placementPos);
        auto* item = object.GetComponent<TrophyRoadItem>();
        if (!item)
            continue;
        const bool owned = std::any_of(
            userItemDatas.begin(), userItemDatas.end(),
            [&](const UserTrophyItemData& own) { return own.trophyItemId == trophy.id; });
        item->Init(models, trophy, !owned);
        // Advances only for a built item, so skipped trophies leave no gap: with the default start
        // and spacing, x runs 0, 2.7, 5.4. An index in Items may thus differ from the trophy's
        // index in the list.
        _placementPos.x += _distBetweenItems;
        Items.emplace_back(*item);
    }
}

}  // namespace Glimmets::PvPBase::TrophyRoad
