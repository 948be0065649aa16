#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "lobby/trophy_road/TrophyRoadItem.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets {
class TrophyRoadService;
}

namespace Glimmets::PvPBase::TrophyRoad {

// Creates the road's items once, one per trophy in list order, under itself. A trophy whose
// type has no template gets no item; Items then holds only the built ones, each knowing its
// trophy.
class ItemsController : public engine::Behaviour {
public:
    std::vector<engine::Ref<TrophyRoadItem>> Items;
    float _distBetweenItems = 2.7f;
    // One template per trophy type; its root carries the item of that kind.
    std::map<Glimmets::ItemType, engine::Prefab> _itemTemplates;
    engine::Vector3 _placementPos{0.0f, 0.0f, 0.0f};

    void Init();
    void CreateItems(const std::vector<TrophyItemData>& trophyItemDatas,
                     const std::vector<UserTrophyItemData>& userItemDatas);

private:
    bool _isCreated = false;
    engine::Ref<Glimmets::TrophyRoadService> _trophyRoadService;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
