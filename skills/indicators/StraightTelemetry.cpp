#include "skills/indicators/StraightTelemetry.h"

#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void StraightTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    const float h = TelemetryHeight;
    const engine::Vector3 start = GetTelemetryStartPosition(dragInput);
    engine::Vector2 drag = dragInput;
    if (_isHaveAngle)
        drag = VectorTransformHelper::GetVectorFromAngle2D(
            VectorTransformHelper::GetAngleFromVectorFloat({drag.x, drag.y, 0}) + _offset);
    engine::Vector3 end = GetTelemetryTargetPosition(drag, range);
    end.y = h;
    // The wall test runs level with the ground at the drawing height.
    engine::Vector3 origin = transform().position();
    origin.y = h;
    const engine::Vector3 direction = engine::Vec::Flatten(end - origin);
    if (auto hit = engine::Physics::Raycast(origin, direction, range, SkillBreakerLayerMask))
        end = {hit->point.x, h, hit->point.z};
    targetPos = end;
    if (auto* line = Telemetry.Get())
        line->SetPositions({{start.x, h, start.z}, end});
}

void StraightTelemetry::Activate() {
    BaseTelemetry::Activate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(true);
}

void StraightTelemetry::Deactivate() {
    BaseTelemetry::Deactivate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(false);
}

}  // namespace Glimmets::PvP
