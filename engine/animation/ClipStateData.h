#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationLayer;

namespace detail {

// An event of the current play: added with a callback and its owner, or authored on the clip
// (by name). An event whose owner is destroyed is skipped.
struct ClipEvent {
    float normalizedTime = 0;
    int order = 0;  // events at the same time fire in this order
    std::function<void()> callback;
    Ref<Object> owner;
    std::string functionName;
};

// A point on a play's normalised time line; events at the same time are told apart by order.
struct EventCursor {
    double time = 0;
    int order = -1;  // -1: before every event at this time
};

// The state of one clip or mixer on one layer; kept for the player's lifetime and reused by every
// play of that name on the layer.
struct ClipStateData {
    AnimationLayer* layer = nullptr;  // cleared when the layer goes
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::array<std::shared_ptr<const AnimationClip>, 2> children;  // mixers: thresholds 0 and 1

    double position = 0;  // normalised time; counts whole loops for looping clips
    EventCursor cursor;   // events up to here have fired
    float speed = 1;
    float weight = 0;
    float targetWeight = 0;
    float fadeSpeed = 0;  // weight per second; 0 while not fading
    float parameter = 0;  // mixers only, 0..1
    bool playing = false;
    std::uint64_t play = 0;  // increases whenever a play starts or ends
    std::vector<ClipEvent> events;
    int nextOrder = 0;

    bool IsMixer() const { return children[0] != nullptr; }
    // Mixers run their children in step: the length follows the parameter.
    float Length() const {
        if (!IsMixer())
            return clip->length;
        return children[0]->length + (children[1]->length - children[0]->length) * parameter;
    }
    bool Loops() const { return IsMixer() ? children[0]->loop && children[1]->loop : clip->loop; }
};

}  // namespace detail
}  // namespace engine
