#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/routine/TaskPromise.h"
#include "engine/routine/TaskState.h"

namespace engine {

template <class T>
class TaskCompletionSource;

// An awaitable task driven by the frame loop and always resumed on the main thread. A task
// coroutine starts at once and runs up to its first suspension; it awaits FrameWaits (NextFrame,
// Delay, WaitUntil, ...), other tasks and TaskCompletionSource tasks. Dropping the last handle
// of an unfinished task leaves it running (fire and forget); an exception nobody observes is
// logged. Unfinished tasks are destroyed with the engine and never resume after it.
template <class T = void>
class Task {
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported");

public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : state_(std::move(other.state_)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return state_ && state_->IsCompletedSuccessfully(); }
    // The result of a completed task; rethrows its exception. Throws std::logic_error while the
    // task is not completed.
    decltype(auto) Result() const {
        if (!IsCompleted())
            throw std::logic_error("Task::Result: the task has not completed");
        return state_->Get();
    }

    class Awaiter;
    // Awaiting a temporary moves the result out; awaiting a named task copies it.
    Awaiter operator co_await() const& { return Awaiter(state_, false); }
    Awaiter operator co_await() && { return Awaiter(state_, true); }

private:
    template <class, class>
    friend class detail::TaskPromiseOf;
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {
        state_->AddHandle();
    }
    void Release() {
        if (auto state = std::exchange(state_, nullptr))
            state->DropHandle();
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
class Task<T>::Awaiter {
public:
    Awaiter(std::shared_ptr<detail::TaskState<T>> state, bool take)
        : state_(std::move(state)), take_(take) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {
        if (waiting_)
            state_->Detach(waiting_);
    }

    bool await_ready() const {
        if (!state_)
            throw std::logic_error("co_await on an empty task");
        return state_->IsCompleted();
    }
    template <class Promise>
    requires std::derived_from<Promise, detail::TaskPromiseBase>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        if (!state_->Attach(handle, handle.promise().mainThreadLink()))
            return false;
        waiting_ = handle;
        return true;
    }
    T await_resume() {
        waiting_ = {};
        if (take_)
            return state_->Take();
        return state_->Get();
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
    bool take_;
    std::coroutine_handle<> waiting_;
};

}  // namespace engine
