#pragma once

#include "battle/camera/CameraShaker.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace Glimmets::PvP {

// The battle's cameras: the battle camera and, per game mode, which of the two virtual cameras
// (each carrying a shaker) is live; the live one follows the local player and is shaken by the
// skills. References are editor data and may be missing. Main thread only.
class PvPCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<CameraShaker> DuelCamera;
    engine::Ref<CameraShaker> ShowdownCamera;
    // The live virtual camera.
    engine::Ref<engine::VirtualCamera> SelectedCamera;

    // The duel camera for Duel, Team and Shootout, the showdown camera for the other modes.
    void InitializeModeCamera();
    void SetPlayerCameraFollowTarget(engine::Transform& target);
    // Shakes the selected camera when it carries a shaker.
    void ShakeSelectedCamera(CameraShakeType type);

private:
    static engine::VirtualCamera* Virtual(const engine::Ref<CameraShaker>& shaker);
};

}  // namespace Glimmets::PvP
