/*
 * Samples a curve from the start to the landing point into the line renderer and puts the marker
 * on the same landing point. Both get their position from LandingPoint, so the arc and the marker
 * agree at the map's edge. Show switches line and marker together, and either may be absent.
 */
#include "skills/indicators/TrajectoryTelemetry.h"

#include <vector>

#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets {
namespace {

engine::Vector3 QuadraticBezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                const engine::Vector3& p2, float t) {
    // The middle point pulls the curve without lying on it: at t = 0.5 the weights are 0.25, 0.5
    // and 0.25, so a midPositionY of 5 adds only 2.5 to the height.
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

}  // namespace

engine::Vector3 TrajectoryTelemetry::LandingPoint(const engine::Vector3& target) const {
    engine::Vector3 landing = VectorTransformHelper::ClampToHalfSize(target, MapSize);
    landing.y = kMarkerHeight;
    return landing;
}

void TrajectoryTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    const engine::Vector3 start = GetTelemetryStartPosition(dragInput);
    const engine::Vector3 target = GetTelemetryTargetPosition(dragInput, range);
    const engine::Vector3 landing = LandingPoint(target);
    if (auto* marker = _targetPosSprite.Get())
        marker->transform().SetPosition(landing);
    const engine::Vector3 p0(start.x, TelemetryHeight, start.z);
    // The middle uses the unclamped target. From x = 0 to a target at 20 with the map's half-size
    // at 15, the middle stays at x = 10 while the arc ends at 15.
    const engine::Vector3 p1((start.x + target.x) / 2, midPositionY, (start.z + target.z) / 2);
    // vertexCount must stay a float: 1 / 50 is then a step of 0.02, whereas integer division would
    // give 0 and the loop would never end.
    std::vector<engine::Vector3> points;
    // Sampled as authored: t accumulates in single precision.
    for (float t = 0; t <= 1; t += 1 / vertexCount)
        points.push_back(QuadraticBezier(p0, p1, landing, t));
    if (auto* line = Telemetry.Get())
        line->SetPositions(std::move(points));
}

void TrajectoryTelemetry::Show(bool shown) {
    if (auto* line = Telemetry.Get())
        line->SetEnabled(shown);
    if (auto* marker = _targetPosSprite.Get())
        marker->SetActive(shown);
}

void TrajectoryTelemetry::Activate() {
    BaseTelemetry::Activate();
    Show(true);
}

void TrajectoryTelemetry::Deactivate() {
    BaseTelemetry::Deactivate();
    Show(false);
}

}  // namespace Glimmets
