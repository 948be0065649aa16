/*
 * Holds the state and aiming maths that the indicators share. OnValueChanged stores the stick
 * vector and range and switches activation; Update then passes the stored values to the derived
 * class's SetTelemetry. The position helpers turn the stick vector into world points through
 * MainCamera, which depends on the service that Init looks up.
 */
#include "skills/indicators/BaseTelemetry.h"

#include "battle/camera/PvPCameraController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/math/Vectors.h"
#include "foundation/services/ServiceLocator.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void BaseTelemetry::Init(engine::LayerMask skillBreakerLayerMask, bool isSkillRangeChangeable,
                         const engine::Vector3& mapSize) {
    SkillBreakerLayerMask = skillBreakerLayerMask;
    IsSkillRangeChangeable = isSkillRangeChangeable;
    MapSize = mapSize;
    FindServices();
}

void BaseTelemetry::FindServices() {
    auto* locator = ServiceLocator::Instance();
    PvPControllerService = locator ? locator->Get<PvP::PvPControllerService>() : nullptr;
}

void BaseTelemetry::OnValueChanged(const engine::Vector2& inputVec, float range) {
    // The input is stored before Activate runs, so an override already sees the new values.
    _dragInput = inputVec;
    _range = range;
    // Only an exact zero hides the indicator; an input of (0.01, 0) shows it, so any dead zone
    // must be applied by the caller.
    const bool zero = engine::Vec::Magnitude(inputVec) == 0;
    if (zero && IsActivated)
        Deactivate();
    else if (!zero && !IsActivated)
        Activate();
}

void BaseTelemetry::Update() {
    // Redrawing from stored input keeps the indicator in step with a moving character or camera
    // while the stick is held still.
    if (IsActivated)
        SetTelemetry(_dragInput, _range);
}

const engine::Transform* BaseTelemetry::MainCamera() const {
    auto* cameras = PvPControllerService ? PvPControllerService->CameraController.Get() : nullptr;
    auto* camera = cameras ? cameras->MainCamera.Get() : nullptr;
    return camera ? &camera->transform() : nullptr;
}

engine::Vector3 BaseTelemetry::AimDirection(const engine::Vector2& drag) const {
    return engine::Vec::Normalized(
        VectorTransformHelper::CameraRelativeVector2toVector3(MainCamera(), drag));
}

engine::Vector3 BaseTelemetry::GetTelemetryStartPosition(const engine::Vector2& drag) const {
    return transform().position() + AimDirection(drag) * DistanceFromPlayer;
}

engine::Vector3 BaseTelemetry::GetTelemetryTargetPosition(const engine::Vector2& drag,
                                                          float range) const {
    // The aim is normalized, so the stick's tilt has to come back as a factor. With range 8 and
    // drag (0, 0.5) the target lies 4 units away when the range is changeable, otherwise 8.
    const float k = IsSkillRangeChangeable ? engine::Vec::Magnitude(drag) : 1.0f;
    return transform().position() + k * AimDirection(drag) * range;
}

}  // namespace Glimmets::PvP
