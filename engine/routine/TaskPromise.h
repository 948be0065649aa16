#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routine/FrameWait.h"
#include "engine/routine/MainThreadLink.h"
#include "engine/routine/TaskState.h"

namespace engine {

class RoutineScheduler;
template <class T>
class Task;

namespace detail {

// The part of a task's promise that does not depend on the result type. The frame runs at once
// (tasks are eager), registers with the engine's scheduler while it lives, and destroys itself
// when it finishes; the scheduler destroys unfinished frames with the engine.
class TaskPromiseBase {
public:
    explicit TaskPromiseBase(std::shared_ptr<TaskStateBase> state);
    ~TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> frame) noexcept {
                return promise.Finish(frame);
            }
            void await_resume() noexcept {}
            TaskPromiseBase& promise;
        };
        return Final{*this};
    }
    void unhandled_exception() { state_->StoreError(std::current_exception()); }

    // Called by a FrameWait being awaited; false when the wait is already over.
    bool Park(FrameWait& wait);
    const std::shared_ptr<MainThreadLink>& mainThreadLink() const;

protected:
    void Adopt(void* frame);
    const std::shared_ptr<TaskStateBase>& sharedState() const { return state_; }

private:
    std::coroutine_handle<> Finish(std::coroutine_handle<> frame) noexcept;

    std::shared_ptr<TaskStateBase> state_;
    RoutineScheduler* scheduler_;
    void* frame_ = nullptr;
};

// The typed part shared by TaskPromise<T> and TaskPromise<void>; Promise is the full promise type.
template <class T, class Promise>
class TaskPromiseOf : public TaskPromiseBase {
public:
    TaskPromiseOf() : TaskPromiseBase(std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object() {
        Adopt(std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this)).address());
        return Task<T>(std::static_pointer_cast<TaskState<T>>(sharedState()));
    }

protected:
    TaskState<T>& state() { return static_cast<TaskState<T>&>(*sharedState()); }
};

template <class T>
class TaskPromise : public TaskPromiseOf<T, TaskPromise<T>> {
public:
    template <class U>
    void return_value(U&& value) {
        this->state().Store(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseOf<void, TaskPromise<void>> {
public:
    void return_void() noexcept {}
};

}  // namespace detail
}  // namespace engine
