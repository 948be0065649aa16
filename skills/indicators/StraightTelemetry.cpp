/*
 * Aims a straight line from the stick and shortens it at a wall. SetTelemetry stores the end in
 * targetPos even when there is no renderer to draw it. The work sits in the static LinePoints,
 * which takes the offset and angle flag as arguments, so other indicators can use it with their
 * own settings.
 */
#include "skills/indicators/StraightTelemetry.h"

#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void StraightTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    const auto points = LinePoints(*this, dragInput, range, _offset, _isHaveAngle);
    targetPos = points[1];
    if (auto* line = Telemetry.Get())
        line->SetPositions({points[0], points[1]});
}

std::array<engine::Vector3, 2> StraightTelemetry::LinePoints(const BaseTelemetry& indicator,
                                                             const engine::Vector2& dragInput,
                                                             float range, float offset,
                                                             bool isHaveAngle) {
    const float h = indicator.TelemetryHeight;
    const engine::Vector3 start = indicator.GetTelemetryStartPosition(dragInput);
    // Turning goes through an angle, so the rebuilt vector has length 1 whatever the stick's
    // deflection. A stick at (0, 0.5) with offset 15 becomes 90 + 15 = 105 degrees at full length.
    // The start point above still uses the unturned stick.
    engine::Vector2 drag = dragInput;
    if (isHaveAngle)
        drag = VectorTransformHelper::GetVectorFromAngle2D(
            VectorTransformHelper::GetAngleFromVectorFloat({drag.x, drag.y, 0}) + offset);
    engine::Vector3 end = indicator.GetTelemetryTargetPosition(drag, range);
    end.y = h;
    // The wall test runs level with the ground at the drawing height.
    engine::Vector3 origin = indicator.transform().position();
    origin.y = h;
    // The ray leaves from the indicator's own position, not from start, and its direction is
    // flattened to keep the test level.
    const engine::Vector3 direction = engine::Vec::Flatten(end - origin);
    if (auto hit =
            engine::Physics::Raycast(origin, direction, range, indicator.SkillBreakerLayerMask))
        end = {hit->point.x, h, hit->point.z};
    return {engine::Vector3(start.x, h, start.z), end};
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
