/*
 * Turns a start point and waypoints into a smooth curve, stored as a polyline that can be walked
 * by distance. SampleCatmullRom evaluates the curve segment by segment and hands the samples to
 * SampledPath, whose constructor sums the distances between them. PointAt then searches those
 * running sums, so equal steps in fraction cover equal lengths along the polyline, however
 * unevenly the samples lie.
 */
#include "engine/math/Splines.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"

namespace engine {

namespace {

// The uniform Catmull-Rom segment from p1 to p2 at t in [0, 1].
Vector3 CatmullRomPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                        float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1; the slope at p1 is (p2 - p0) / 2, which the segment
    // before shares, so the joints have no kink.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

SampledPath::SampledPath(std::vector<Vector3> points) : points_(std::move(points)) {
    cumulativeLengths_.reserve(points_.size() + 1);
    // Pushed even without points, because length() reads back() of this list.
    cumulativeLengths_.push_back(0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        cumulativeLengths_.push_back(cumulativeLengths_.back() +
                                     Vec::Distance(points_[i - 1], points_[i]));
    }
}

Vector3 SampledPath::PointAt(float fraction) const {
    if (points_.empty()) {
        return Vector3(0.0f);
    }
    const float distance = Mathf::Clamp01(fraction) * length();
    // The first sum strictly above distance ends a segment of non-zero length, so repeated points
    // cause no division by zero. With sums 0, 2, 2, 6 and fraction 0.5, distance is 3, index is 3
    // and t is (3 - 2) / 4 = 0.25.
    const auto after =
        std::upper_bound(cumulativeLengths_.begin(), cumulativeLengths_.end(), distance);
    // Reached at the full length, and for a path of length zero such as a single point.
    if (after == cumulativeLengths_.end()) {
        return points_.back();
    }
    const std::size_t index = static_cast<std::size_t>(after - cumulativeLengths_.begin());
    const float segmentStart = cumulativeLengths_[index - 1];
    const float t = (distance - segmentStart) / (*after - segmentStart);
    return Vec::LerpUnclamped(points_[index - 1], points_[index], t);
}

SampledPath SampleCatmullRom(const Vector3& start, std::span<const Vector3> waypoints,
                             int resolution) {
    std::vector<Vector3> controls;
    controls.reserve(waypoints.size() + 1);
    controls.push_back(start);
    controls.insert(controls.end(), waypoints.begin(), waypoints.end());
    if (controls.size() < 2) {
        return SampledPath(std::move(controls));
    }
    const int steps = std::max(resolution, 1);
    const std::size_t last = controls.size() - 1;
    std::vector<Vector3> samples;
    samples.reserve(last * static_cast<std::size_t>(steps) + 1);
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 before = i == 0 ? 2.0f * controls[0] - controls[1] : controls[i - 1];
        const Vector3 after =
            i + 1 == last ? 2.0f * controls[last] - controls[last - 1] : controls[i + 2];
        // Stops before t = 1, since the next segment's first sample is that same point; three
        // controls at 10 steps give 2 * 10 + 1 = 21 samples.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            samples.push_back(CatmullRomPoint(before, controls[i], controls[i + 1], after, t));
        }
    }
    samples.push_back(controls.back());
    return SampledPath(std::move(samples));
}

}  // namespace engine
