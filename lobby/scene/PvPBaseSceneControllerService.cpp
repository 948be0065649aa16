/*
 * Starts the lobby and gives its screens one shared place to find each other's controllers. Init
 * declares the services this one depends on and creates the analytics sender; Begin checks that
 * the scene supplied every listed controller, starts those that need it in a fixed order and then
 * opens the first screen. If a controller is absent, none is started and no screen is opened from
 * here.
 */
#include "lobby/scene/PvPBaseSceneControllerService.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "lobby/modes/ModeSelectionController.h"
#include "lobby/profile/UsernameChangeController.h"
#include "lobby/quests/QuestController.h"
#include "lobby/roster/GlimmetRotateController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/FeedbackController.h"
#include "lobby/scene/GameModeCanvasController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/OverrideCanvas.h"
#include "lobby/scene/PvpBaseSceneUiController.h"
#include "lobby/settings/SettingsSelectCanvasController.h"
#include "lobby/settings/SettingsSelectionController.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "online/analytics/AnalyticsService.h"
#include "online/config/FirebaseInitializer.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets {

void PvPBaseSceneControllerService::Init() {
    ServiceT::Init();
    _analyticsService = serviceLocator()->Get<AnalyticsService>();
    _firebaseInitializer = serviceLocator()->Get<FirebaseInitializer>();
    // Both services are fetched first because the dependency list takes their plain pointers.
    SetDependencies({_analyticsService.Get(), _firebaseInitializer.Get()});
    // Built here rather than earlier because its constructor already looks up the analytics
    // service through the running locator.
    Analytics = std::make_unique<BaseSceneAnalytics>();
}

// Checks the whole list instead of stopping at the first gap, so one run logs every absent
// controller. With QuestController and FeedbackController unset, it logs two errors and returns
// false.
bool PvPBaseSceneControllerService::HasEveryController() const {
    const std::pair<const char*, bool> controllers[] = {
        {"MainMenuCanvasController", bool(MainMenuCanvasController)},
        {"GameModeCanvasController", bool(GameModeCanvasController)},
        {"CameraController", bool(CameraController)},
        {"UIController", bool(UIController)},
        {"SettingsSelectionController", bool(SettingsSelectionController)},
        {"SettingsSelectCanvasController", bool(SettingsSelectCanvasController)},
        {"OverrideCanvas", bool(OverrideCanvas)},
        {"GlimmetSelection", bool(GlimmetSelection)},
        {"TrophyRoadController", bool(TrophyRoadController)},
        {"ModeSelectionController", bool(ModeSelectionController)},
        {"QuestController", bool(QuestController)},
        {"UsernameChangeController", bool(UsernameChangeController)},
        {"FeedbackController", bool(FeedbackController)},
        {"BackgroundController", bool(BackgroundController)},
        {"GlimmetRotateController", bool(GlimmetRotateController)},
    };
    bool complete = true;
    for (const auto& [name, present] : controllers) {
        if (!present) {
            engine::Log::Error(std::string("The lobby lacks its ") + name);
            complete = false;
        }
    }
    return complete;
}

void PvPBaseSceneControllerService::Begin() {
    ServiceT::Begin();
    // Set before the controllers start; FeedbackController and MainMenuCanvasController look this
    // service up in their Init.
    SetReady();
    // The lambdas and the screen choice below use the controllers without null checks and rely on
    // this test.
    if (!HasEveryController())
        return;
    // The array order is the start order. Only controllers with an Init to run here are listed;
    // CameraController, for one, sets itself up in Awake. A new controller that is started here
    // also belongs in the list of HasEveryController.
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"BackgroundController", [this] { BackgroundController->Init(); }},
        {"ModeSelectionController", [this] { ModeSelectionController->Init(); }},
        {"GlimmetSelection", [this] { GlimmetSelection->Init(); }},
        {"TrophyRoadController", [this] { TrophyRoadController->Init(); }},
        {"QuestController", [this] { QuestController->Init(); }},
        {"UsernameChangeController", [this] { UsernameChangeController->Init(); }},
        {"FeedbackController", [this] { FeedbackController->Init(); }},
        {"MainMenuCanvasController", [this] { MainMenuCanvasController->Init(); }},
    };
    for (const auto& [name, start] : starts) {
        // Logged before the call, so if a start breaks off, the last such line names the
        // controller concerned.
        engine::Log::Info(std::string("Lobby starts ") + name);
        start();
    }
    // The first screen is chosen after all starts, since it relies on them: the main menu's Enable
    // needs the service reference from its own Init and may activate UsernameChangeController.
    if (PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel) {
        TrophyRoadController->EnableTrophyRoad(true);
        // The flag is static and outlives the scene, so it is cleared once used; otherwise the
        // next lobby entry would open the trophy road again.
        PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel = false;
    } else {
        MainMenuCanvasController->Enable();
    }
}

}  // namespace Glimmets
