#pragma once

#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace engine {

// An event authored on a clip: at the normalised time (0 = start, 1 = end) the player calls the
// handler registered under the function name.
struct AnimationEvent {
    std::string functionName;
    float normalizedTime = 0;
};

// The transform value a curve drives: one axis of the local position or of the local scale.
enum class TransformProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};

// A curve authored on a clip: the value of one transform property over the clip's time in
// seconds, on the animated object (path "") or on a descendant by path ("Body/Ring").
struct TransformCurve {
    std::string path;
    TransformProperty property = TransformProperty::LocalPositionX;
    AnimationCurve curve;
};

// An authored clip: its name, its length in seconds, whether it loops, its events and its
// transform curves (played by the Animator).
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events = {};
    std::vector<TransformCurve> curves = {};
};

}  // namespace engine
