/*
 * Ties the shared aim indicator to the tutorial scene by supplying the service lookup and the
 * camera that the base class asks for through its overrides.
 */
#include "tutorial/telemetry/TutorialBaseTelemetry.h"

#include "engine/camera/Camera.h"
#include "foundation/services/FindService.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialControllerService.h"

namespace Glimmets::PvP::Tutorial {

void TutorialBaseTelemetry::Init(engine::LayerMask skillBreakerLayerMask,
                                 bool isSkillRangeChangeable) {
    Init(skillBreakerLayerMask, isSkillRangeChangeable, engine::Vector3(0.0f));
}

void TutorialBaseTelemetry::FindServices() {
    TutorialControllerService = FindService<Tutorial::TutorialControllerService>();
}

// Follows service, camera controller and camera in turn, testing each link before reading the
// next, so a gap anywhere gives null. FindServices must have filled the service reference first.
const engine::Transform* TutorialBaseTelemetry::MainCamera() const {
    auto* service = TutorialControllerService.Get();
    auto* cameras = service ? service->CameraController.Get() : nullptr;
    auto* camera = cameras ? cameras->MainCamera.Get() : nullptr;
    return camera ? &camera->transform() : nullptr;
}

}  // namespace Glimmets::PvP::Tutorial
