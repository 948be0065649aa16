#pragma once

namespace engine::detail {

// What a tween animates: captures its start at the tween's first update and writes the value
// at an eased progress. The tween layer checks the target is alive before every call.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Reads the start values; a relative tween turns its end into an offset from them.
    virtual void Start(bool relative) = 0;
    // Writes the value at progress t (0 the start, 1 the end).
    virtual void Apply(float t) = 0;
    // The distance from start to end once started, for speed-based timing.
    virtual float Distance() const = 0;
    // Exchanges the start and the end once started (a From tween); false for motions that
    // return to their start and so have no end to start from.
    virtual bool SwapEnds() { return false; }
};

}  // namespace engine::detail
