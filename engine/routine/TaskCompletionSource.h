#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/routine/Task.h"

namespace engine {

// Completes a task from outside a coroutine, from any thread (an asset load, an HTTP reply).
// The awaiting coroutine resumes on the main thread in a later frame. Copies share the task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> task() const { return Task<T>(state_); }

    // The value of the task (nothing for Task<void>). False, dropping it, when the task is
    // already completed.
    template <class... Value>
    bool SetResult(Value&&... value) {
        return state_->Complete(std::forward<Value>(value)...);
    }
    // False when the task is already completed; throws std::invalid_argument for a null error.
    bool SetException(std::exception_ptr error) { return state_->Fail(std::move(error)); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
