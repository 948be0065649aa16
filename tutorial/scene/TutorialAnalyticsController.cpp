/*
 * Numbers the tutorial runs with a counter kept in the player preferences and builds from it the
 * id that Log attaches to its events; without an analytics service the run is still counted, but
 * Log sends nothing.
 */
#include "tutorial/scene/TutorialAnalyticsController.h"

#include "engine/Preferences.h"
#include "foundation/services/FindService.h"
#include "online/analytics/AnalyticsService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvP::Tutorial {
namespace {

constexpr const char* kUniqueIdKey = "TutorialUniqueId";

}  // namespace

TutorialAnalyticsController::TutorialAnalyticsController() {
    _analyticsService = FindService<AnalyticsService>();
    _userDataService = FindService<UserDataService>();
    const int run = engine::PlayerPrefs::GetInt(kUniqueIdKey, 0) + 1;
    engine::PlayerPrefs::SetInt(kUniqueIdKey, run);
    engine::PlayerPrefs::Save();
    std::string user;
    if (_userDataService) {
        const auto& info = _userDataService->userData.userInfoData;
        if (info && info->user)
            user = std::to_string(info->user->id);
    }
    // User 42 on run 3 gives "423", and without user data the id is just "3". Log reads the id, so
    // it is built before OnTutorialStart.
    _tutorialId = user + std::to_string(run);
    OnTutorialStart();
}

void TutorialAnalyticsController::Log(const char* eventName) {
    if (!_analyticsService)
        return;
    _analyticsService->LogEvent(
        {{"event_name", std::string(eventName)}, {"tutorial_id", _tutorialId}});
}

}  // namespace Glimmets::PvP::Tutorial
