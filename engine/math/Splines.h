#pragma once

#include <span>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// The point at t of the quadratic Bezier curve from p0 to p2 pulled toward p1.
template <typename V>
V QuadraticBezier(const V& p0, const V& p1, const V& p2, float t) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

// A path sampled into a polyline, with its length, for moving along it at a fixed speed.
class SampledPath {
public:
    explicit SampledPath(std::vector<Vector3> points);

    const std::vector<Vector3>& points() const { return points_; }
    float length() const { return cumulativeLengths_.back(); }

    // The point at a fraction of the path's length (clamped to [0, 1]), along the polyline.
    Vector3 PointAt(float fraction) const;

private:
    std::vector<Vector3> points_;
    // Length of the polyline from the first point up to each point.
    std::vector<float> cumulativeLengths_;
};

inline constexpr int kCatmullRomResolution = 10;

// Samples the Catmull-Rom spline that starts at start and passes through every waypoint, with
// `resolution` (at least 1) points per segment plus the final waypoint. The ends are extended by
// mirroring the neighbouring point. Without waypoints the path is the single point start.
SampledPath SampleCatmullRom(const Vector3& start, std::span<const Vector3> waypoints,
                             int resolution = kCatmullRomResolution);

}  // namespace engine
