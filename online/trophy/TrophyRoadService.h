#pragma once

#include <string>
#include <vector>

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/protocol/TrophyRecords.h"
#include "online/trophy/AllItems.h"

namespace Glimmets {

class GameServerService;
class UserDataService;

// Loads the trophy road's items and the user's claimed items together and tells its listeners
// when both answers are in. Ready once the first load has ended.
class TrophyRoadService : public ServiceT<TrophyRoadService> {
public:
    // Every item of the road, in reply order.
    std::vector<TrophyItemData> AllTrophyItemDatas;
    // The items the user has claimed.
    std::vector<UserTrophyItemData> UserTrophyItemDatas;
    // Run once per load when both requests have ended; true when both succeeded. A failed
    // request keeps its previous list.
    engine::ListenerList<bool> OnDataLoaded;
    // The road's display models, set on the scene object; carried for the lobby.
    PvPBase::TrophyRoad::AllItems AllItems;

    void Init() override;

    void LoadTrophyData();
    // True, after running the listeners, once both requests of the load have ended.
    bool CheckAllDataLoaded();

private:
    struct Answer {
        bool ended = false;
        bool succeeded = false;
    };
    void LoadAllTrophyItems(int load);
    void LoadUserTrophies(int load);
    void OnAnswer(Answer& answer, bool succeeded);

    Answer _allTrophiesLoaded;
    Answer _userTrophiesLoaded;
    // Answers of a load that a newer one replaced are dropped.
    int loadId_ = 0;
    engine::Ref<GameServerService> gameServerService_;
    engine::Ref<UserDataService> userDataService_;
};

}  // namespace Glimmets
