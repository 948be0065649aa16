#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A handle to a sequence: a timeline of tweens and callbacks played as one tween. A tween put
// in a sequence is timed by it (its delay and loops count toward its length; a tween that loops
// forever plays once) and is no longer run or controlled on its own. The timeline runs at an
// even pace (a sequence has no ease). Build the sequence before it first updates; later changes
// are refused with an error.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the last item added.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Fires when the sequence reaches time at (on forward passes of yoyo loops only).
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(const Tween& tween) : Tween(tween) {}
};

}  // namespace engine
