#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/http/HttpClientService.h"
#include "online/quest/Quest.h"

namespace Glimmets {

class GameServerService;
class UserDataService;

// Loads the user's quests and sorts them into the daily, weekly and season lists.
class QuestService : public ServiceT<QuestService> {
public:
    // The quests of the last successful load, by session kind, in reply order.
    std::vector<Quest::Quest> DailyQuests;
    std::vector<Quest::Quest> WeeklyQuests;
    std::vector<Quest::Quest> SeasonQuests;
    // The presentation data of each template kind, built at Init.
    std::map<Quest::QuestTemplateType, std::shared_ptr<const Quest::QuestData>> QuestData;
    // Run after every load, successful or not.
    engine::ListenerList<> OnQuestsLoaded;
    // False from the start of a load until it ends.
    bool UpToDate = true;
    // Successful loads so far.
    int Version = 0;

    // The presentation data, set on the scene object.
    Quest::QuestPersistentData _questPersistentData;

    void Init() override;
    void Begin() override { SetReady(); }

    void LoadQuestData();
    void LoadUserQuests(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed);

private:
    void OnLoaded(const std::string& reply);
    void OnLoadFailed(const std::string& error);
    void Sort(const std::vector<Quest::UserQuest>& records);

    engine::Ref<GameServerService> gameServerService_;
    engine::Ref<UserDataService> userDataService_;
};

}  // namespace Glimmets
