#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Splines.h"
#include "engine/tween/TweenDriver.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Moves a transform's world position along a Catmull-Rom path from where it is at start through
// the waypoints; optionally turns it to face along the path.
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform& transform, std::vector<Vector3> waypoints, int resolution,
               bool orientToPath);

    void Start(bool relative) override;
    void Apply(float t) override;
    float Distance() const override;

private:
    Transform& transform_;
    std::vector<Vector3> waypoints_;
    int resolution_;
    bool orientToPath_;
    std::optional<SampledPath> path_;
};

}  // namespace engine::detail
