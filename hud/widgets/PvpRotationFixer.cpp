/*
 * Turns its object relative to a camera chosen once in Start, which relies on Awake having looked
 * up the battle service before.
 */
#include "hud/widgets/PvpRotationFixer.h"

#include "battle/camera/PvPCameraController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP::UI {

void PvpRotationFixer::Awake() {
    auto* locator = ServiceLocator::Instance();
    _pvpControllerService = locator ? locator->Get<PvPControllerService>() : nullptr;
}

void PvpRotationFixer::Start() {
    _mainCam = engine::Camera::main();
    auto* cameras = _pvpControllerService ? _pvpControllerService->CameraController.Get() : nullptr;
    // The battle camera takes precedence; the main camera chosen above remains only where there is
    // no camera controller.
    if (cameras)
        _mainCam = cameras->MainCamera;
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas && canvas->renderMode() == engine::RenderMode::WorldSpace && !canvas->worldCamera())
        canvas->SetWorldCamera(_mainCam.Get());
}

void PvpRotationFixer::FixRotation() {
    if (!_mainCam)
        return;
    const engine::Transform& cam = _mainCam->transform();
    engine::Transform& own = transform();
    // Looking at a point one unit ahead along the camera's forward axis copies its direction
    // wherever the label stands, and passing the camera's up axis carries over its roll.
    if (_fixType == FixType::LookAtCamera)
        own.LookAt(own.position() + cam.rotation() * engine::Vector3(0, 0, 1),
                   cam.rotation() * engine::Vector3(0, 1, 0));
    else
        own.LookAt(cam.position());
}

}  // namespace Glimmets::PvP::UI
