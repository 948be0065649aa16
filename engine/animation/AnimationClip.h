#pragma once

#include <string>
#include <vector>

namespace engine {

// An event authored on a clip: at the normalised time (0 = start, 1 = end) the player calls the
// handler registered under the function name.
struct AnimationEvent {
    std::string functionName;
    float normalizedTime = 0;
};

// An authored clip: its name, its length in seconds, whether it loops, and its events.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
