/*
 * Loads the user's quests from the game server and turns them into three lists. LoadQuestData
 * starts the request, and its reply goes to OnLoaded, which parses it, has Sort build the lists
 * and then tells the listeners. A failed request and an unreadable reply both end in OnLoadFailed.
 * Init has to run before a load, because Sort looks up the template data that Init indexes.
 */
#include "online/quest/QuestService.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/protocol/Json.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void QuestService::Init() {
    if (ServiceLocator* locator = serviceLocator()) {
        gameServerService_ = locator->Get<GameServerService>();
        userDataService_ = locator->Get<UserDataService>();
    }
    SetDependencies({gameServerService_.Get(), userDataService_.Get()});
    // Clearing first lets Init run again without reporting every kind as a duplicate.
    QuestData.clear();
    // emplace does not overwrite, so the first entry of a kind is kept and later ones are only
    // logged.
    for (const auto& data : _questPersistentData.QuestDatas)
        if (!QuestData.emplace(data.TemplateType, std::make_shared<Quest::QuestData>(data)).second)
            engine::Log::Error("Quest presentation data listed twice for template type " +
                               std::to_string(static_cast<int>(data.TemplateType)));
}

void QuestService::LoadQuestData() {
    UpToDate = false;
    LoadUserQuests(
        [this](const std::string& reply, std::int64_t) { OnLoaded(reply); },
        [this](const HttpFailedException& e, std::int64_t) { OnLoadFailed(e.ToString()); });
}

void QuestService::LoadUserQuests(HttpSuccessCallback onSuccess, HttpFailureCallback onFailed) {
    if (!gameServerService_) {
        engine::Log::Error("No GameServerService to load the quests");
        return;
    }
    gameServerService_->Quest.GetUserQuests(std::move(onSuccess), std::move(onFailed), this);
}

void QuestService::OnLoaded(const std::string& reply) {
    engine::Log::Info("User quest response: " + reply + " Version: " + std::to_string(Version));
    std::vector<Quest::UserQuest> records;
    try {
        // Parsing comes before any change to the lists or Version, so a bad reply leaves the last
        // good load in place.
        records = Json::ParseArray<Quest::UserQuest>(reply);
    } catch (const Json::ParseError& e) {
        return OnLoadFailed(e.what());
    }
    ++Version;
    Sort(records);
    // Set after the lists are filled and before the listeners run, so a listener sees both the new
    // quests and the finished state.
    UpToDate = true;
    OnQuestsLoaded.Fire();
}

void QuestService::Sort(const std::vector<Quest::UserQuest>& records) {
    // Built aside and swapped in whole, so listeners never see half a load.
    std::vector<Quest::Quest> daily, weekly, season;
    for (const auto& record : records) {
        // A record without a template gets end(), the same result as an unknown template kind, so
        // one test below covers both.
        auto data =
            record.Template
                ? QuestData.find(static_cast<Quest::QuestTemplateType>(record.Template->Type))
                : QuestData.end();
        if (data == QuestData.end() || !record.Session) {
            engine::Log::Warning("Quest " + std::to_string(record.QuestId) +
                                 " has no known template or session and is skipped");
            continue;
        }
        // Session types 1, 2 and 3 choose the list; a quest with another type is left out without
        // a log entry.
        auto* list = record.Session->Type == 1   ? &daily
                     : record.Session->Type == 2 ? &weekly
                     : record.Session->Type == 3 ? &season
                                                 : nullptr;
        // The description is written now, with the names that the user data holds at this moment.
        if (list)
            list->push_back(Quest::CreateQuest(record, data->second, userDataService_.Get()));
    }
    DailyQuests = std::move(daily);
    WeeklyQuests = std::move(weekly);
    SeasonQuests = std::move(season);
}

void QuestService::OnLoadFailed(const std::string& error) {
    engine::Log::Info("User quest load failed: " + error);
    // True means here that no load is running, not that the quests are new: the lists and Version
    // keep their earlier values.
    UpToDate = true;
    OnQuestsLoaded.Fire();
}

}  // namespace Glimmets
