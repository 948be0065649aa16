#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A state of an animator: a clip played at a speed, multiplied by a float parameter when one is
// named. A state without a clip writes nothing, so its transforms keep their values.
struct AnimatorState {
    std::string name;
    std::optional<AnimationClip> clip = std::nullopt;
    float speed = 1;
    std::string speedParameter = {};
};

// Bools and triggers hold with If (set) or IfNot (clear); floats and ints compare with the
// threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A move to state `to` from state `from` (from "" means from any other state) once every
// condition holds and, with an exit time, once the current state's normalised time has reached
// it (counting loops: 2 is the end of a looping clip's second pass). The triggers it reads are
// reset when it fires. A transition from a state to itself restarts that state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions = {};
    std::optional<float> exitTime = std::nullopt;
};

}  // namespace engine
