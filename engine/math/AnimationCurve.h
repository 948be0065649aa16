#pragma once

#include <vector>

namespace engine {

// One key of an authored curve: a value at a time, with the slopes arriving (in) and leaving
// (out). An infinite slope holds the key's value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A curve authored as keys, evaluated as cubic Hermite segments between neighbouring keys and
// held at the first and last values outside the keys' range.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve between the same two keys, flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    const std::vector<Keyframe>& keys() const { return keys_; }

    // The curve's value at time; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    static AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd,
                                  float tangent);

    std::vector<Keyframe> keys_;
};

}  // namespace engine
