#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

struct TweenRecord;

// One entry of a sequence's timeline: a nested tween or a callback at a time.
struct SequenceItem {
    double at = 0.0;
    TweenRecord* tween = nullptr;
    std::function<void()> callback;
};

// The state of one tween, delayed call or sequence, pooled and reused by the TweenManager.
struct TweenRecord {
    enum class Kind : std::uint8_t { Tweener, Sequence };

    std::uint32_t index = 0;
    // Bumped whenever the slot is freed, so old handles read as inactive.
    std::uint32_t generation = 0;
    Kind kind = Kind::Tweener;

    bool inUse = false;
    bool killed = false;
    bool started = false;
    bool complete = false;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    bool killAllExempt = false;
    // Killed with complete: OnComplete still fires if the kill came while the end was reached.
    bool completeRequested = false;
    // Playing toward the start.
    bool backwards = false;
    // Killed on reaching its end; otherwise paused there.
    bool autoKill = true;
    // Started early by From, with its ends swapped.
    bool from = false;

    // The sequence this tween plays in; null for tweens the manager runs itself.
    TweenRecord* parent = nullptr;
    std::unique_ptr<TweenDriver> driver;

    Ease ease = kDefaultEase;
    std::function<float(float)> curve;  // replaces the named ease when set

    float delay = 0.0f;
    double duration = 0.0;  // a speed in units per second until a speed-based tween starts
    int loops = 1;          // -1: forever
    LoopType loopType = LoopType::Restart;

    double delayLeft = 0.0;
    double elapsed = 0.0;  // since the end of the delay, over all loops
    int completedLoops = 0;

    // The object this tween dies with, and the object it writes to; either may be unset.
    Ref<Object> link;
    Ref<Object> target;
    // A shared asset (a material) it writes to instead: its identity and its lifetime.
    const void* asset = nullptr;
    std::weak_ptr<const void> assetLife;

    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Sequences only: the timeline in time order, where the last item was put (for Join), and
    // the timeline position of the previous update in the current loop (-1 before the first).
    std::vector<SequenceItem> items;
    double lastItemAt = 0.0;
    double previousTime = -1.0;
};

}  // namespace engine::detail
