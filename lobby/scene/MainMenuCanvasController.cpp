/*
 * Opens and closes the main menu together with the parts that depend on it: the rename panel,
 * drag-to-rotate and the hint bubbles. Init must come before Enable, which otherwise shows the
 * canvas but returns before the rename check and the rotation.
 */
#include "lobby/scene/MainMenuCanvasController.h"

#include "engine/Preferences.h"
#include "foundation/services/FindService.h"
#include "lobby/profile/UsernameChangeController.h"
#include "lobby/roster/GlimmetRotateController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyButton.h"

namespace Glimmets {

void MainMenuCanvasController::Init() {
    if (TrophyButton)
        TrophyButton->Init();
    IsInit = true;
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
}

void MainMenuCanvasController::Enable() {
    BaseMainCanvas::Enable();
    auto* service = _baseSceneControllerService.Get();
    if (!service)
        return;
    // A key that was never stored reads as 0, so a new player is sent to the panel too.
    if (engine::PlayerPrefs::GetInt("IsUsernameChanged", 0) == 0 &&
        service->UsernameChangeController)
        service->UsernameChangeController->Activate(true);
    if (auto* rotate = service->GlimmetRotateController.Get()) {
        // Removing first keeps a single registration when Enable runs twice without a Disable
        // between.
        rotate->UnlistenInput();
        rotate->ListenInput();
    }
}

void MainMenuCanvasController::Disable() {
    BaseMainCanvas::Disable();
    if (auto* service = _baseSceneControllerService.Get())
        if (auto* rotate = service->GlimmetRotateController.Get())
            rotate->UnlistenInput();
}

void MainMenuCanvasController::OnEnable() {
    // Hints wait for Init, even if the object is enabled earlier.
    if (IsInit)
        CheckDescription(_miniDescriptionControllers, &gameObject());
}

void MainMenuCanvasController::OnDisable() {
    HideAllDescription(_miniDescriptionControllers);
}

}  // namespace Glimmets
