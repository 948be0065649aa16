#include "engine/tween/PathDriver.h"

#include <algorithm>
#include <utility>

#include "engine/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

namespace engine::detail {
namespace {
// How far along the path, as a fraction of its length, the facing direction looks either way.
constexpr float kLookAround = 0.001f;
}  // namespace

PathDriver::PathDriver(Transform& transform, std::vector<Vector3> waypoints, int resolution,
                       bool orientToPath)
    : transform_(transform),
      waypoints_(std::move(waypoints)),
      resolution_(resolution),
      orientToPath_(orientToPath) {}

void PathDriver::Start(bool relative) {
    const Vector3 start = transform_.position();
    std::vector<Vector3> points = waypoints_;
    if (relative) {
        for (Vector3& point : points)
            point += start;
    }
    path_.emplace(SampleCatmullRom(start, points, resolution_));
}

void PathDriver::Apply(float t) {
    const float at = std::clamp(t, 0.0f, 1.0f);
    const Vector3 point = path_->PointAt(at);
    transform_.SetPosition(point);
    if (!orientToPath_)
        return;
    // Across the sampled point, so that facing at a corner of the polyline splits the turn.
    const Vector3 direction = path_->PointAt(std::min(at + kLookAround, 1.0f)) -
                              path_->PointAt(std::max(at - kLookAround, 0.0f));
    if (Vec::SqrMagnitude(direction) > Vec::NormalizeEpsilon * Vec::NormalizeEpsilon)
        transform_.SetRotation(Quat::LookRotation(direction));
}

float PathDriver::Distance() const {
    return path_->length();
}

}  // namespace engine::detail
