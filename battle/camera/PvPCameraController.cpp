/*
 * Picks one of two virtual cameras from the persistent scene data's mode, then passes the follow
 * target and the shakes on to that choice. While SelectedCamera is null, both of those calls do
 * nothing.
 */
#include "battle/camera/PvPCameraController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

engine::VirtualCamera* PvPCameraController::Virtual(const engine::Ref<CameraShaker>& shaker) {
    if (!shaker)
        return nullptr;
    return shaker->VirtualCam ? shaker->VirtualCam.Get()
                              : shaker->GetComponent<engine::VirtualCamera>();
}

void PvPCameraController::InitializeModeCamera() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    // With no selected mode the error is logged and the duel camera is still chosen.
    bool duel = true;
    if (!mode) {
        engine::Log::Error("WHY DID THIS WORK?!");
    } else {
        const GameModeType type = mode->GameModeType;
        duel = type == GameModeType::Duel || type == GameModeType::Team ||
               type == GameModeType::Shootout;
    }
    engine::VirtualCamera* selected = Virtual(duel ? DuelCamera : ShowdownCamera);
    engine::VirtualCamera* other = Virtual(duel ? ShowdownCamera : DuelCamera);
    // The other camera is disabled before the selected one is enabled, so a virtual camera shared
    // by both fields ends up enabled.
    if (other)
        other->SetEnabled(false);
    if (selected)
        selected->SetEnabled(true);
    SelectedCamera = selected;
}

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
