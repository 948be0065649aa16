#include "skills/indicators/ReflectTelemetry.h"

#include <algorithm>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"

namespace Glimmets::PvP {

void ReflectTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    const float h = TelemetryHeight;
    const engine::Vector3 start = GetTelemetryStartPosition(dragInput);
    const engine::Vector3 end = GetTelemetryTargetPosition(dragInput, range);
    engine::Vector3 origin(start.x, h, start.z);
    engine::Vector3 direction =
        engine::Vec::Normalized(engine::Vector3(end.x - start.x, 0, end.z - start.z));
    std::vector<engine::Vector3> points{origin};
    float remaining = range;
    for (int i = 0; i < _reflections; ++i) {
        auto hit = engine::Physics::Raycast(origin, direction, remaining, SkillBreakerLayerMask);
        if (!hit) {
            points.emplace_back(origin.x + remaining * direction.x, h,
                                origin.z + remaining * direction.z);
            continue;
        }
        const engine::Vector3 back = engine::Vec::Normalized(origin - hit->point);
        const engine::Vector3 bounce(hit->point.x + back.x * _reflectOffset, h,
                                     hit->point.z + back.z * _reflectOffset);
        points.push_back(bounce);
        remaining = std::max(0.0f, remaining - engine::Vec::Distance(origin, bounce));
        direction = engine::Vec::Reflect(direction, hit->normal);
        origin = bounce;
    }
    if (auto* line = Telemetry.Get())
        line->SetPositions(std::move(points));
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
