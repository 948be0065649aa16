/*
 * Keeps the scene's camera references for other classes: skills shake SelectedCamera and hand
 * MainCamera's transform to the helper that turns stick input into a world direction.
 * InitializeModeCamera comes before SetPlayerCameraFollowTarget, which acts on the selected
 * camera.
 */
#pragma once

#include "battle/camera/CameraShaker.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"

namespace Glimmets::PvP::Tutorial {

// The tutorial's cameras: it always selects the duel camera.
class TutorialCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<CameraShaker> _duelCamera;
    engine::Ref<CameraShaker> _showdownCamera;
    engine::Ref<CameraShaker> SelectedCamera;

    void InitializeModeCamera();
    void SetPlayerCameraFollowTarget(engine::Transform& target);
};

}  // namespace Glimmets::PvP::Tutorial
