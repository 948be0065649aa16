/*
 * Owns coroutine frames and links nested routines into a chain that shares one entry. Awaiting a
 * routine passes it the outer's entry and continuation and starts it; at its end Finish resumes
 * the outer, or marks the entry over when there is none.
 */
#include "engine/routine/Routine.h"

#include <utility>

#include "engine/Log.h"
#include "engine/routine/ExceptionText.h"
#include "engine/routine/RoutineEntry.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, self-assignment would destroy the frame and keep a dangling handle.
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

Routine::Awaiter Routine::operator co_await() && noexcept {
    return Awaiter(handle_);
}

Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() {
    // An awaited routine saves its exception for the outer's await_resume; an outermost one has
    // nobody to rethrow to, so it logs.
    if (continuation_)
        error_ = std::current_exception();
    else
        Log::Error("Unhandled exception in routine: " +
                   detail::ExceptionText(std::current_exception()));
}

bool Routine::promise_type::Park(FrameWait& wait) {
    // A stopped routine suspends at its next wait and is destroyed there.
    if (entry_->over)
        return true;
    if (wait.Begin())
        return false;
    // The entry only borrows the wait, which belongs to the suspended coroutine's side.
    entry_->wait = &wait;
    return true;
}

std::coroutine_handle<> Routine::promise_type::Finish() noexcept {
    if (continuation_)
        return continuation_;
    entry_->over = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(
    std::coroutine_handle<promise_type> outer) noexcept {
    promise_type& inner = inner_.promise();
    inner.entry_ = outer.promise().entry_;
    inner.continuation_ = outer;
    return inner_;
}

void Routine::Awaiter::await_resume() const {
    if (inner_ && inner_.promise().error_)
        std::rethrow_exception(inner_.promise().error_);
}

}  // namespace engine
