#include "battle/camera/PvPCameraController.h"

namespace Glimmets::PvP {

void PvPCameraController::SetPlayerCameraFollowTarget(engine::Transform& target) {
    if (SelectedCamera)
        SelectedCamera->SetFollow(&target);
}

void PvPCameraController::ShakeSelectedCamera(CameraShakeType type) {
    if (!SelectedCamera)
        return;
    if (auto* shaker = SelectedCamera->GetComponent<CameraShaker>())
        shaker->Shake(type);
}

}  // namespace Glimmets::PvP
