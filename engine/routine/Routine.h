#pragma once

#include <coroutine>
#include <exception>

#include "engine/routine/FrameWait.h"

namespace engine {

namespace detail {
struct RoutineEntry;
}

// The return type of a routine: a coroutine started on a behaviour with StartRoutine, resumed
// by the frame loop after Update and stopped with its behaviour. It awaits FrameWaits
// (NextFrame, WaitSeconds, WaitUntil, ...) and other routines, which run to completion first
// (their exceptions reach the awaiting routine).
class Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    class Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

class Routine::promise_type {
public:
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                return h.promise().Finish();
            }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    void return_void() noexcept {}
    void unhandled_exception();

    // Called by a FrameWait being awaited; false when the wait is already over.
    bool Park(FrameWait& wait);

private:
    friend class Routine;
    friend class RoutineScheduler;

    std::coroutine_handle<> Finish() noexcept;

    detail::RoutineEntry* entry_ = nullptr;
    std::coroutine_handle<> continuation_;  // the awaiting routine, when nested
    std::exception_ptr error_;              // passed on to the awaiting routine
};

class Routine::Awaiter {
public:
    explicit Awaiter(std::coroutine_handle<promise_type> inner) : inner_(inner) {}
    bool await_ready() const noexcept { return !inner_ || inner_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer) noexcept;
    void await_resume() const;

private:
    std::coroutine_handle<promise_type> inner_;
};

}  // namespace engine
