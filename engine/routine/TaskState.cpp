/*
 * Keeps a task's outcome under one mutex, shared by the frame, the handles and the awaiter. An
 * error is logged once, when the task is done and no handle, awaiter or earlier look accounts for
 * it; both DropHandle and FinishFrame check this, as either can come last. The lock is let go
 * before logging, rethrowing or resuming.
 */
#include "engine/routine/TaskState.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/routine/ExceptionText.h"

namespace engine::detail {
namespace {
void LogUnobserved(const std::exception_ptr& error) {
    Log::Error("Unhandled exception in task: " + ExceptionText(error));
}
}  // namespace

bool TaskStateBase::IsCompleted() const {
    std::lock_guard lock(mutex_);
    return done_;
}

bool TaskStateBase::IsCompletedSuccessfully() const {
    std::lock_guard lock(mutex_);
    return done_ && !error_;
}

bool TaskStateBase::Attach(std::coroutine_handle<> awaiter, std::shared_ptr<MainThreadLink> link) {
    std::lock_guard lock(mutex_);
    if (done_)
        return false;
    if (awaiter_)
        throw std::logic_error("a task can have one awaiter at a time");
    awaiter_ = awaiter;
    link_ = std::move(link);
    return true;
}

void TaskStateBase::Detach(std::coroutine_handle<> awaiter) {
    std::lock_guard lock(mutex_);
    if (awaiter_ == awaiter)
        awaiter_ = {};
}

void TaskStateBase::AddHandle() {
    std::lock_guard lock(mutex_);
    ++handles_;
}

void TaskStateBase::DropHandle() {
    std::unique_lock lock(mutex_);
    --handles_;
    if (!done_ || !Unobserved())
        return;
    observed_ = true;
    auto error = error_;
    lock.unlock();
    LogUnobserved(error);
}

void TaskStateBase::StoreError(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
}

std::coroutine_handle<> TaskStateBase::FinishFrame() {
    std::unique_lock lock(mutex_);
    done_ = true;
    auto awaiter = std::exchange(awaiter_, {});
    // The awaiter was just moved out of awaiter_, so Unobserved no longer sees it and it has to be
    // tested separately.
    if (awaiter || !Unobserved())
        return awaiter;
    observed_ = true;
    auto error = error_;
    lock.unlock();
    LogUnobserved(error);
    return {};
}

bool TaskStateBase::Fail(std::exception_ptr error) {
    if (!error)
        throw std::invalid_argument("SetException: no exception");
    return CompleteWith([&] { error_ = std::move(error); });
}

void TaskStateBase::Observe() {
    std::unique_lock lock(mutex_);
    observed_ = true;
    auto error = error_;
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

void TaskStateBase::PostResume(MainThreadLink& link) {
    // The captured shared pointer keeps the state alive until the posted call has run.
    link.Post([self = shared_from_this()] { self->ResumeAwaiter(); });
}

void TaskStateBase::ResumeAwaiter() {
    std::unique_lock lock(mutex_);
    // Empty if the awaiter detached after the post, and then nothing is resumed. The unlock must
    // precede the resume, because the awaiter reads the outcome through Observe, which takes the
    // same mutex.
    auto awaiter = std::exchange(awaiter_, {});
    lock.unlock();
    if (awaiter)
        awaiter.resume();
}

}  // namespace engine::detail
