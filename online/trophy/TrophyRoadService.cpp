/*
 * Loads the trophy road as two independent requests, the full item list and the user's own
 * trophies, and reports once both have ended. LoadTrophyData numbers each load, and replies with
 * an older number are ignored. Each reply is stored and passed to OnAnswer, which fires
 * OnDataLoaded and makes the service ready when the second one is in, in whichever order they
 * come.
 */
#include "online/trophy/TrophyRoadService.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/protocol/Json.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {
namespace {

constexpr const char* kItemsFailed = "Trophy all items loading failed: ";
constexpr const char* kUserItemsFailed = "Trophy user items loading failed: ";

// Replaces target with the reply's array; false (keeping target) when the reply is unreadable.
template <class T>
bool Store(std::vector<T>& target, const std::string& reply, const char* failureText) {
    try {
        // A parse that throws does so before the assignment, so the earlier list stays whole.
        target = Json::ParseArray<T>(reply);
        return true;
    } catch (const Json::ParseError& e) {
        engine::Log::Info(std::string(failureText) + e.what());
        return false;
    }
}

}  // namespace

void TrophyRoadService::Init() {
    if (ServiceLocator* locator = serviceLocator()) {
        gameServerService_ = locator->Get<GameServerService>();
        userDataService_ = locator->Get<UserDataService>();
    }
    SetDependencies({gameServerService_.Get(), userDataService_.Get()});
}

void TrophyRoadService::LoadTrophyData() {
    if (!gameServerService_) {
        engine::Log::Error("No GameServerService to load the trophy road");
        return;
    }
    // A second call makes the number 2, so replies still due for load 1 no longer match and change
    // nothing.
    int load = ++loadId_;
    LoadAllTrophyItems(load);
    LoadUserTrophies(load);
}

void TrophyRoadService::LoadAllTrophyItems(int load) {
    // Cleared before the request goes out, because the reply handlers fill this same record.
    _allTrophiesLoaded = {};
    gameServerService_->Trophy.GetAllTrophyItems(
        [this, load](const std::string& reply, std::int64_t) {
            if (load == loadId_)
                OnAnswer(_allTrophiesLoaded, Store(AllTrophyItemDatas, reply, kItemsFailed));
        },
        [this, load](const HttpFailedException& e, std::int64_t) {
            if (load != loadId_)
                return;
            engine::Log::Info(kItemsFailed + e.ToString());
            OnAnswer(_allTrophiesLoaded, false);
        },
        this);
}

void TrophyRoadService::LoadUserTrophies(int load) {
    // The user's list keeps its own record, so a failure here does not discard the item list.
    _userTrophiesLoaded = {};
    gameServerService_->Trophy.GetUserTrophies(
        [this, load](const std::string& reply, std::int64_t) {
            if (load == loadId_)
                OnAnswer(_userTrophiesLoaded, Store(UserTrophyItemDatas, reply, kUserItemsFailed));
        },
        [this, load](const HttpFailedException& e, std::int64_t) {
            if (load != loadId_)
                return;
            engine::Log::Info(kUserItemsFailed + e.ToString());
            OnAnswer(_userTrophiesLoaded, false);
        },
        this);
}

void TrophyRoadService::OnAnswer(Answer& answer, bool succeeded) {
    // A failure also counts as ended; otherwise one failed request would keep the service from
    // becoming ready.
    answer = {true, succeeded};
    if (CheckAllDataLoaded())
        SetReady();
}

bool TrophyRoadService::CheckAllDataLoaded() {
    if (!_allTrophiesLoaded.ended || !_userTrophiesLoaded.ended)
        return false;
    // Fires true only if both succeeded: one good and one failed reply give false, yet the caller
    // still marks the service ready afterwards.
    OnDataLoaded.Fire(_allTrophiesLoaded.succeeded && _userTrophiesLoaded.succeeded);
    return true;
}

}  // namespace Glimmets
