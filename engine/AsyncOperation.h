#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Progress of an asynchronous scene load or unload.
class AsyncOperation {
public:
    // An operation that ended without doing its work.
    static std::shared_ptr<AsyncOperation> Failed();

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // True when the operation ended without doing its work (unknown scene, say).
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    // Of loads ready to activate in the same frame, those of higher priority activate first.
    int priority = 0;

    // Called once when the operation is done; at once if it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Finish(bool failed);

    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
