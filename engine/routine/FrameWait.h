#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;
struct TimeState;

// What a routine or a task waits for on the frame loop: the next frame, a span of scaled or
// real time, or a condition polled once per frame. Time waits always last at least until the
// next frame; a condition that already holds when awaited does not suspend.
class FrameWait {
public:
    enum class Kind { NextFrame, ScaledTime, Realtime, Condition };

    FrameWait(Kind kind, double seconds, std::function<bool()> condition = nullptr);

    bool await_ready() const noexcept { return false; }
    // The promise parks the wait with whoever polls it, or declines to suspend.
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        handle_ = handle;
        return handle.promise().Park(*this);
    }
    void await_resume() const;

    // Starts the wait; true when it is already over (a condition that holds).
    bool Begin();
    // True when the wait is over; polled once per frame. A throwing condition ends the wait and
    // rethrows in the awaiting coroutine.
    bool Poll(const TimeState& time);
    // The suspended coroutine that awaits this wait.
    std::coroutine_handle<> handle() const { return handle_; }

private:
    Kind kind_;
    double seconds_;
    std::function<bool()> condition_;
    double due_ = 0;
    int frame_ = 0;
    std::coroutine_handle<> handle_;
    std::exception_ptr error_;
};

// Resumes in the next frame.
FrameWait NextFrame();
// Resumes once the given seconds of scaled time have passed.
FrameWait WaitSeconds(float seconds);
// Resumes once the given seconds of real time have passed, whatever the time scale.
FrameWait WaitRealtime(float seconds);
// Resumes once the given milliseconds of scaled time have passed.
FrameWait Delay(int milliseconds);
// Resumes once the predicate holds (polled once per frame).
FrameWait WaitUntil(std::function<bool()> predicate);
// Resumes once the predicate no longer holds (polled once per frame).
FrameWait WaitWhile(std::function<bool()> predicate);
// Resumes once the operation is done.
FrameWait WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
