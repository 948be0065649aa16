/*
 * Traces a bouncing aim line with one raycast per segment and hands the points to the line
 * renderer. SetTelemetry passes its own offset and bounce count to the static LinePoints, which
 * reads height, start, target and wall mask from the indicator it is given, so another indicator
 * can draw the same line. Activate and Deactivate run the base step first and then switch the
 * renderer.
 */
#include "skills/indicators/ReflectTelemetry.h"

#include <algorithm>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"

namespace Glimmets::PvP {

void ReflectTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    if (auto* line = Telemetry.Get())
        line->SetPositions(LinePoints(*this, dragInput, range, _reflectOffset, _reflections));
}

std::vector<engine::Vector3> ReflectTelemetry::LinePoints(const BaseTelemetry& indicator,
                                                          const engine::Vector2& dragInput,
                                                          float range, float reflectOffset,
                                                          int reflections) {
    const float h = indicator.TelemetryHeight;
    const engine::Vector3 start = indicator.GetTelemetryStartPosition(dragInput);
    const engine::Vector3 end = indicator.GetTelemetryTargetPosition(dragInput, range);
    engine::Vector3 origin(start.x, h, start.z);
    engine::Vector3 direction =
        engine::Vec::Normalized(engine::Vector3(end.x - start.x, 0, end.z - start.z));
    std::vector<engine::Vector3> points{origin};
    // One length budget is shared by all segments, so bounces bend the line without making it
    // longer.
    float remaining = range;
    for (int i = 0; i < reflections; ++i) {
        auto hit =
            engine::Physics::Raycast(origin, direction, remaining, indicator.SkillBreakerLayerMask);
        if (!hit) {
            // A miss leaves origin, direction and remaining as they are, so later passes repeat
            // the ray and add the same end point. That keeps the count at 1 + reflections: with 3
            // reflections and no wall, the result is the origin and three equal ends.
            points.emplace_back(origin.x + remaining * direction.x, h,
                                origin.z + remaining * direction.z);
            continue;
        }
        const engine::Vector3 back = engine::Vec::Normalized(origin - hit->point);
        const engine::Vector3 bounce(hit->point.x + back.x * reflectOffset, h,
                                     hit->point.z + back.z * reflectOffset);
        points.push_back(bounce);
        // The length used is measured to the pulled-back point, not to the wall: range 10, a hit
        // at 5 and an offset of 1 leave 6.
        remaining = std::max(0.0f, remaining - engine::Vec::Distance(origin, bounce));
        direction = engine::Vec::Reflect(direction, hit->normal);
        origin = bounce;
    }
    return points;
}

void ReflectTelemetry::Activate() {
    BaseTelemetry::Activate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(true);
}

void ReflectTelemetry::Deactivate() {
    BaseTelemetry::Deactivate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(false);
}

}  // namespace Glimmets::PvP
