#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/camera/Camera.h"

namespace Glimmets::PvP {
class PvPControllerService;
}

namespace Glimmets::PvP::UI {

// LookAtCamera faces the way the camera faces (a billboard); any other value looks straight at
// the camera.
enum class FixType { LookAtCamera = 0, LookAtCameraPosition = 1 };

// Keeps a world-space label turned towards the battle camera (the scene's main camera in a
// scene without the battle service), after every frame's updates. Without any camera it leaves
// the rotation alone. A world-space canvas on the same object without a camera of its own is
// seen through that camera, so its widgets are placed on screen where the label stands.
class PvpRotationFixer : public engine::Behaviour {
public:
    FixType _fixType = FixType::LookAtCamera;

    void Awake() override;
    void Start() override;
    void LateUpdate() override { FixRotation(); }
    void FixRotation();

private:
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<PvPControllerService> _pvpControllerService;
};

}  // namespace Glimmets::PvP::UI
