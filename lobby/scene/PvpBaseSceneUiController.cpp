/*
 * Shows or hides the lobby's background object, and does nothing when none is assigned.
 */
#include "lobby/scene/PvpBaseSceneUiController.h"

namespace Glimmets {

void PvpBaseSceneUiController::EnableBackground() {
    if (_background)
        _background->SetActive(true);
}

void PvpBaseSceneUiController::DisableBackground() {
    if (_background)
        _background->SetActive(false);
}

}  // namespace Glimmets
