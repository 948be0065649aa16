#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class AnimationCurve;
class Object;
class TweenManager;

namespace detail {
struct TweenRecord;
}

// A copyable handle to a tween, delayed call or sequence. It stays safe to use after the tween
// has ended or its engine is gone: it then reads as inactive and every call does nothing.
// Setters return the handle for chaining; set options before the tween first updates (the next
// tween phase) or before it is put in a sequence.
class Tween {
public:
    Tween() = default;

    // Alive: not yet completed or killed (a tween inside a live sequence counts as active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    // Stops the tween; with complete, first jumps to its end (see Complete).
    void Kill(bool complete = false) const;
    // Jumps to the end, fires OnStepComplete and OnComplete once each, then kills the tween. A
    // tween that loops forever ends at the end of its current loop.
    void Complete() const;
    void Pause() const;
    // Resumes in the direction it last played.
    void Play() const;
    void PlayForward() const;
    // Plays toward the start from where the tween is, firing no callback but OnUpdate, and
    // pauses there. A tween that has not started yet has nowhere to go back to.
    void PlayBackwards() const;
    // Back to the start of the first loop (written at once once started) and plays forward
    // again; with includeDelay the delay is waited again. An auto-killed tween that has
    // completed is gone: see SetAutoKill.
    void Restart(bool includeDelay = true) const;
    // Back to the start like Restart, paused there.
    void Rewind(bool includeDelay = true) const;

    Tween& SetEase(Ease ease);
    // An authored curve from time progress to value progress, replacing the named ease.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    // loops: 0 or 1 play once, -1 repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value counts from the start value. Set it before From.
    Tween& SetRelative(bool relative = true);
    // The value given at creation becomes the start and the current value the end: the tween
    // reads the current value and writes the start at once, even within its delay. Only for
    // tweens of a value (not punches, shakes, jumps, paths or look-ats), before they start.
    Tween& From();
    // With false the tween stays alive at its end, paused, so that it can be rewound,
    // restarted or played backwards; kill it when done. True unless set.
    Tween& SetAutoKill(bool autoKill);
    // The duration given at creation is a speed in units (degrees for rotations) per second; the
    // duration is worked out from the distance when the tween starts.
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs on unscaled time (ignoring Time::timeScale).
    Tween& SetUpdate(bool ignoreTimeScale);
    // The tween dies with owner, silently: no callback runs once the owner is destroyed.
    Tween& SetLink(Object& owner);
    // Spared by Tweens::KillAll.
    Tween& SetKillAllExempt(bool exempt = true);

    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    // The record behind the handle; null once the tween is gone.
    detail::TweenRecord* Record() const;
    TweenManager* Manager() const;

private:
    friend class TweenManager;
    Tween(std::uint64_t manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    std::uint64_t manager_ = 0;  // serial of the manager that made it; 0 for none
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
