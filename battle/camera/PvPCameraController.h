#pragma once

#include "battle/camera/CameraShaker.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace Glimmets::PvP {

// The battle's cameras as the characters use them: the battle camera, the live virtual camera
// that follows the local player, and its shake. References are editor data and may be missing.
// Main thread only.
class PvPCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::VirtualCamera> SelectedCamera;

    void SetPlayerCameraFollowTarget(engine::Transform& target);
    // Shakes the selected camera when it carries a shaker.
    void ShakeSelectedCamera(CameraShakeType type);
};

}  // namespace Glimmets::PvP
