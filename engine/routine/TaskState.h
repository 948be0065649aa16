#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/routine/MainThreadLink.h"

namespace engine::detail {

// What a task and its handles share: completion, the exception, the one awaiting coroutine and
// the count of Task handles. A task frame completes it on the main thread and resumes the
// awaiter at once; a TaskCompletionSource completes it from any thread and posts the
// resumption to the main thread.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    bool IsCompleted() const;
    bool IsCompletedSuccessfully() const;

    // Registers the awaiting coroutine; false when the task completed meanwhile. Throws when
    // another coroutine awaits it already.
    bool Attach(std::coroutine_handle<> awaiter, std::shared_ptr<MainThreadLink> link);
    // The awaiting coroutine is gone (its frame was destroyed) and must not be resumed.
    void Detach(std::coroutine_handle<> awaiter);

    void AddHandle();
    // Logs an exception nobody looked at when the last handle goes.
    void DropHandle();

    // The task frame threw; it completes when the frame finishes.
    void StoreError(std::exception_ptr error);
    // The task frame finished: completes and returns the awaiter to resume at once, if any.
    std::coroutine_handle<> FinishFrame();
    // Completes with an exception from any thread; false when already completed.
    bool Fail(std::exception_ptr error);

protected:
    // Completes from any thread: store runs under the lock. False when already completed.
    template <class Store>
    bool CompleteWith(Store&& store) {
        std::unique_lock lock(mutex_);
        if (done_)
            return false;
        store();
        done_ = true;
        bool waiting = static_cast<bool>(awaiter_);
        auto link = link_;
        lock.unlock();
        if (waiting && link)
            PostResume(*link);
        return true;
    }
    // Marks the outcome as seen and rethrows the exception, if any.
    void Observe();

    mutable std::mutex mutex_;

private:
    void PostResume(MainThreadLink& link);
    void ResumeAwaiter();
    bool Unobserved() const { return error_ && !observed_ && !awaiter_ && handles_ == 0; }

    bool done_ = false;
    bool observed_ = false;
    int handles_ = 0;
    std::exception_ptr error_;
    std::coroutine_handle<> awaiter_;
    std::shared_ptr<MainThreadLink> link_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    // The task frame returned; it completes when the frame finishes.
    template <class U>
    void Store(U&& value) {
        std::lock_guard lock(mutex_);
        value_.emplace(std::forward<U>(value));
    }
    template <class U>
    bool Complete(U&& value) {
        return CompleteWith([&] { value_.emplace(std::forward<U>(value)); });
    }
    // Only once completed.
    const T& Get() {
        Observe();
        return *value_;
    }
    T Take() {
        Observe();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool Complete() {
        return CompleteWith([] {});
    }
    void Get() { Observe(); }
    void Take() { Observe(); }
};

}  // namespace engine::detail
