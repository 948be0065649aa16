/*
 * Finishes an operation and runs its callbacks, whether they were added before the end or after
 * it.
 */
#include "engine/AsyncOperation.h"

namespace engine {

std::shared_ptr<AsyncOperation> AsyncOperation::Failed() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Finish(true);
    return operation;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_)
        callback(*this);
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish(bool failed) {
    failed_ = failed;
    progress_ = 1;
    done_ = true;
    // done_ is already set, so a callback that calls OnCompleted has its function run at once and
    // the list being walked does not change.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks)
        callback(*this);
}

}  // namespace engine
