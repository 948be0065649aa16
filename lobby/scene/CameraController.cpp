/*
 * Maps each CameraType to a scene camera and remembers the enabled one in ActiveCamera, so the
 * next switch knows which to turn off.
 */
#include "lobby/scene/CameraController.h"

namespace Glimmets {

void CameraController::Awake() {
    SetCamera(CameraType::MainMenu);
}

engine::VirtualCamera* CameraController::CameraOf(CameraType type) const {
    switch (type) {
        case CameraType::MainMenu:
            return _mainMenuCam.Get();
        case CameraType::Roster:
            return _rosterCam.Get();
        case CameraType::DetailsPanel:
            return _detailsPanelCam.Get();
        case CameraType::TrophyRoad:
            return _trophyRoadCam.Get();
        case CameraType::UnlockPanel:
            return _unlockPanelCam.Get();
    }
    // Reached only by a value outside the enum; a listed type whose camera is unset also yields
    // null, from its own case.
    return nullptr;
}

void CameraController::SetCamera(CameraType type) {
    if (ActiveCamera)
        ActiveCamera->SetEnabled(false);
    engine::VirtualCamera* camera = CameraOf(type);
    if (!camera)
        return;
    camera->SetEnabled(true);
    ActiveCamera = camera;
}

}  // namespace Glimmets
