#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "lobby/trophy_road/TrophyRoadItem.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets::PvPBase::TrophyRoad {

// Finds the claimable trophies: those passed in list order (up to the first one above the
// fame) that the user does not own, matched by id, and marks their items.
class LockController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _itemUnlockedIndicator;

    // True when at least one item became claimable.
    bool CheckForUnlock(int maxMedalCount, const std::vector<TrophyItemData>& trophyItemDatas,
                        const std::vector<UserTrophyItemData>& userTrophyItemDatas,
                        const std::vector<engine::Ref<TrophyRoadItem>>& items);

private:
    std::vector<engine::Ref<TrophyRoadItem>> _itemsToUnlock;
    std::vector<int> _passedTrophyIds;
    std::vector<int> _unlockedTrophyIds;
};

}  // namespace Glimmets::PvPBase::TrophyRoad
