/*
 * Evaluates a curve through sorted keys. The constructor sorts the keys by time, which Evaluate's
 * binary search depends on. Evaluate answers times at or beyond the ends itself and passes the
 * rest, with the two surrounding keys, to EvaluateSegment. Linear and EaseInOut differ only in the
 * slope they give to TwoKeys.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The Hermite segment from `from` to `to` at time, with from.time <= time < to.time.
float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    // Either slope being infinite makes the segment a step; the blend below could otherwise give
    // infinity or NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }
    // Slopes are per unit of time while s runs from 0 to 1, so they are scaled by span. At s = 0.5
    // the weights are 0.5 and 0.5 for the values, 0.125 and -0.125 for the slopes.
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * from.value + startSlopeWeight * span * from.outTangent +
           endWeight * to.value + endSlopeWeight * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, which decides the values on each
    // side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::TwoKeys(float timeStart, float valueStart, float timeEnd,
                                       float valueEnd, float tangent) {
    // Equal times collapse to a single key, a constant curve at valueStart.
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    }
    return AnimationCurve(
        {{timeStart, valueStart, tangent, tangent}, {timeEnd, valueEnd, tangent, tangent}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // From (0, 0) to (2, 10) the slope is 5; equal times use 0 to avoid dividing by zero.
    const float slope =
        timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written so that a NaN time gives the first value.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The checks above leave time strictly between the first and last keys, so next is neither
    // begin nor end. It is strictly later than time, which keeps span above 0 even among duplicate
    // times.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    return EvaluateSegment(*std::prev(next), *next, time);
}

}  // namespace engine
