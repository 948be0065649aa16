/*
 * Ties a task's frame to the scheduler: registered when the task object is made, released by the
 * promise's destructor, with its waits parked there in between.
 */
#include "engine/routine/TaskPromise.h"

#include "engine/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine::detail {

TaskPromiseBase::TaskPromiseBase(std::shared_ptr<TaskStateBase> state)
    : state_(std::move(state)), scheduler_(&Engine::Current().Module<RoutineScheduler>()) {}

TaskPromiseBase::~TaskPromiseBase() {
    if (frame_)
        scheduler_->ReleaseTask(frame_);
}

bool TaskPromiseBase::Park(FrameWait& wait) {
    if (wait.Begin())
        return false;
    scheduler_->ParkTask(wait);
    return true;
}

const std::shared_ptr<MainThreadLink>& TaskPromiseBase::mainThreadLink() const {
    return scheduler_->mainThreadLink();
}

void TaskPromiseBase::Adopt(void* frame) {
    frame_ = frame;
    scheduler_->AdoptTask(frame);
}

std::coroutine_handle<> TaskPromiseBase::Finish(std::coroutine_handle<> frame) noexcept {
    // The frame goes now; keep what is needed after it.
    auto state = state_;
    auto awaiter = state->FinishFrame();
    frame.destroy();
    // With no awaiter, the no-op coroutine hands control back to whoever resumed the task; a null
    // handle must not be returned here.
    return awaiter ? awaiter : std::noop_coroutine();
}

}  // namespace engine::detail
