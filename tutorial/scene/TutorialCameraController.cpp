/*
 * Selects and switches on the duel camera, then points the selected camera at a target; while
 * nothing is selected, a follow target is dropped.
 */
#include "tutorial/scene/TutorialCameraController.h"

namespace Glimmets::PvP::Tutorial {

void TutorialCameraController::InitializeModeCamera() {
    SelectedCamera = _duelCamera;
    if (SelectedCamera && SelectedCamera->VirtualCam)
        SelectedCamera->VirtualCam->SetEnabled(true);
}

void TutorialCameraController::SetPlayerCameraFollowTarget(engine::Transform& target) {
    if (SelectedCamera && SelectedCamera->VirtualCam)
        SelectedCamera->VirtualCam->SetFollow(&target);
}

}  // namespace Glimmets::PvP::Tutorial
