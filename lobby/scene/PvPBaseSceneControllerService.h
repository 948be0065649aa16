#pragma once

#include <memory>

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "lobby/scene/BaseSceneAnalytics.h"

namespace Glimmets {

class AnalyticsService;
class BackgroundController;
class CameraController;
class FeedbackController;
class FirebaseInitializer;
class GameModeCanvasController;
class GlimmetRotateController;
class GlimmetSelection;
class MainMenuCanvasController;
class ModeSelectionController;
class OverrideCanvas;
class PvpBaseSceneUiController;

namespace Profile {
class UsernameChangeController;
}
namespace Quest {
class QuestController;
}
namespace PvPBase {
class SettingsSelectionController;
namespace UI {
class SettingsSelectCanvasController;
}
namespace TrophyRoad {
class TrophyRoadController;
}
}  // namespace PvPBase

// The lobby's hub: holds every lobby controller, starts them in a fixed order once analytics
// and Firebase are ready, and is where each lobby component finds the others.
class PvPBaseSceneControllerService : public ServiceT<PvPBaseSceneControllerService> {
public:
    engine::Ref<Glimmets::MainMenuCanvasController> MainMenuCanvasController;
    engine::Ref<Glimmets::GameModeCanvasController> GameModeCanvasController;
    engine::Ref<Glimmets::CameraController> CameraController;
    engine::Ref<PvpBaseSceneUiController> UIController;
    engine::Ref<PvPBase::SettingsSelectionController> SettingsSelectionController;
    engine::Ref<PvPBase::UI::SettingsSelectCanvasController> SettingsSelectCanvasController;
    engine::Ref<Glimmets::OverrideCanvas> OverrideCanvas;
    engine::Ref<Glimmets::GlimmetSelection> GlimmetSelection;
    engine::Ref<PvPBase::TrophyRoad::TrophyRoadController> TrophyRoadController;
    engine::Ref<Glimmets::ModeSelectionController> ModeSelectionController;
    engine::Ref<Quest::QuestController> QuestController;
    engine::Ref<Profile::UsernameChangeController> UsernameChangeController;
    engine::Ref<Glimmets::FeedbackController> FeedbackController;
    engine::Ref<Glimmets::BackgroundController> BackgroundController;
    engine::Ref<Glimmets::GlimmetRotateController> GlimmetRotateController;
    // Made in Init.
    std::unique_ptr<BaseSceneAnalytics> Analytics;

    // Waits on the analytics service, then Firebase.
    void Init() override;
    // Starts the controllers in order, then opens the trophy road (after the end screen's
    // trophy button) or the main menu. A lobby missing a controller logs which and starts none.
    void Begin() override;

private:
    bool HasEveryController() const;

    engine::Ref<AnalyticsService> _analyticsService;
    engine::Ref<FirebaseInitializer> _firebaseInitializer;
};

}  // namespace Glimmets
