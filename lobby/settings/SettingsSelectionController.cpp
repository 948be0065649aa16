/*
 * Swaps the lobby between the main menu and the settings screen through the controllers held by
 * the hub. Initialize opens the screen and the back button closes it through OnMainMenu; both ways
 * do nothing to the display when no hub was found. The stored settings are applied in Start,
 * without the screen having to open.
 */
#include "lobby/settings/SettingsSelectionController.h"

#include <string>

#include "foundation/services/FindService.h"
#include "lobby/scene/BackButton.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/settings/GraphicSettingsService.h"
#include "lobby/settings/SettingsSelectCanvasController.h"
#include "lobby/settings/SoundSettingsService.h"
#include "online/analytics/AnalyticsService.h"

namespace Glimmets::PvPBase {

void SettingsSelectionController::Awake() {
    // The token is kept because OnDestroy needs it to remove this handler, which captures this
    // object.
    if (_backButton)
        _backToken = _backButton->OnBackButtonClicked.Add([this] { OnMainMenu(); }, this);
    _pvpBaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    _analyticsService = FindService<AnalyticsService>();
}

void SettingsSelectionController::Start() {
    if (soundSettingsService)
        soundSettingsService->ApplySettings();
    if (graphicSettingsService)
        graphicSettingsService->ApplySettings();
}

void SettingsSelectionController::OnDestroy() {
    if (_backButton)
        _backButton->OnBackButtonClicked.Remove(_backToken);
}

// The event is logged even when InitializeGUI returned early for lack of a hub.
void SettingsSelectionController::Initialize() {
    InitializeGUI();
    if (_analyticsService)
        _analyticsService->LogEvent({{"event_name", std::string("settings_enter")}});
}

void SettingsSelectionController::InitializeGUI() {
    auto* service = _pvpBaseSceneControllerService.Get();
    if (!service)
        return;
    service->MainMenuCanvasController->Disable();
    service->SettingsSelectCanvasController->Enable();
    service->BackgroundController->SetBackground(BackgroundType::PatternedBackground);
}

void SettingsSelectionController::OnMainMenu() {
    DisposeGUI();
}

// Reverses InitializeGUI and also selects the main menu camera, which opening the screen leaves
// untouched.
void SettingsSelectionController::DisposeGUI() {
    auto* service = _pvpBaseSceneControllerService.Get();
    if (!service)
        return;
    service->MainMenuCanvasController->Enable();
    service->SettingsSelectCanvasController->Disable();
    service->BackgroundController->SetBackground(BackgroundType::RoomBackground);
    service->CameraController->SetCamera(CameraType::MainMenu);
}

}  // namespace Glimmets::PvPBase
