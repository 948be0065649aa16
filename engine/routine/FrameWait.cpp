/*
 * Implements the waits that coroutines await on the frame loop. The free functions check their
 * arguments and build a FrameWait; Begin records the starting frame and due time, and Poll then
 * reports whether the wait is over. Waiting for an operation is a condition wait on its isDone().
 */
#include "engine/routine/FrameWait.h"

#include <cmath>
#include <stdexcept>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"

namespace engine {
namespace {
// Slack for time that accumulates float frame steps (75 steps of 0.02f fall short of 1.5).
constexpr double kTimeSlack = 1e-5;

FrameWait Timed(FrameWait::Kind kind, double seconds) {
    if (std::isnan(seconds))
        throw std::invalid_argument("wait: the seconds are not a number");
    return FrameWait(kind, seconds);
}

FrameWait Condition(std::function<bool()> predicate, bool until) {
    if (!predicate)
        throw std::invalid_argument("wait: no predicate");
    if (until)
        return FrameWait(FrameWait::Kind::Condition, 0, std::move(predicate));
    // WaitWhile is stored as the negated predicate, so Begin and Poll need to test for one outcome
    // only.
    return FrameWait(FrameWait::Kind::Condition, 0,
                     [predicate = std::move(predicate)] { return !predicate(); });
}
}  // namespace

FrameWait::FrameWait(Kind kind, double seconds, std::function<bool()> condition)
    : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

void FrameWait::await_resume() const {
    if (error_)
        std::rethrow_exception(error_);
}

bool FrameWait::Begin() {
    const TimeState& time = Engine::Current().time();
    // Poll compares against this frame, so even WaitSeconds(0) begun in frame 10 ends in frame 11
    // at the earliest.
    frame_ = time.frameCount;
    switch (kind_) {
        case Kind::ScaledTime:
            due_ = time.time + seconds_;
            return false;
        case Kind::Realtime:
            due_ = time.realtime + seconds_;
            return false;
        case Kind::Condition:
            // A condition that throws here does so inside await_suspend, so the exception reaches
            // the awaiting coroutine directly, without error_.
            return condition_();
        case Kind::NextFrame:
            break;
    }
    return false;
}

bool FrameWait::Poll(const TimeState& time) {
    if (time.frameCount <= frame_)
        return false;
    switch (kind_) {
        case Kind::ScaledTime:
            return time.time >= due_ - kTimeSlack;
        case Kind::Realtime:
            return time.realtime >= due_ - kTimeSlack;
        case Kind::Condition:
            try {
                return condition_();
            } catch (...) {
                // The exception is kept and the wait reported as over, so it surfaces from
                // await_resume in the coroutine and not in the polling loop.
                error_ = std::current_exception();
                return true;
            }
        case Kind::NextFrame:
            break;
    }
    return true;
}

FrameWait NextFrame() {
    return FrameWait(FrameWait::Kind::NextFrame, 0);
}

FrameWait WaitSeconds(float seconds) {
    return Timed(FrameWait::Kind::ScaledTime, seconds);
}

FrameWait WaitRealtime(float seconds) {
    return Timed(FrameWait::Kind::Realtime, seconds);
}

FrameWait Delay(int milliseconds) {
    // Dividing by 1000.0 keeps fractions: 1500 ms gives 1.5 s, where integer division would give
    // 1.
    return Timed(FrameWait::Kind::ScaledTime, milliseconds / 1000.0);
}

FrameWait WaitUntil(std::function<bool()> predicate) {
    return Condition(std::move(predicate), true);
}

FrameWait WaitWhile(std::function<bool()> predicate) {
    return Condition(std::move(predicate), false);
}

FrameWait WaitFor(std::shared_ptr<AsyncOperation> operation) {
    if (!operation)
        throw std::invalid_argument("WaitFor: no operation");
    return FrameWait(FrameWait::Kind::Condition, 0,
                     [operation = std::move(operation)] { return operation->isDone(); });
}

}  // namespace engine
