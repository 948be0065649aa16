/*
 * Answers initialisation and login requests through the main thread queue with results set
 * beforehand. App events and visibility changes bypass the queue and take effect within the call.
 */
#include "platform/social/FacebookSdk.h"

namespace platform {

FacebookSdk::FacebookSdk(engine::MainThreadQueue& queue, const std::filesystem::path& dataFolder)
    : queue_(queue), appEvents_(dataFolder / kAppEventsFileName) {}

void FacebookSdk::Init(std::function<void()> onInitComplete,
                       std::function<void(bool)> onVisibilityChanged) {
    onVisibilityChanged_ = std::move(onVisibilityChanged);
    // The queued step uses this object, which must still exist when the queue runs it.
    queue_.Enqueue([this, onInitComplete = std::move(onInitComplete)] {
        // Reads the scripted outcome when the step runs, so a change made after Init still counts.
        // The callback follows on failure too, and can check IsInitialized.
        initialized_ = initSucceeds_;
        if (onInitComplete)
            onInitComplete();
    });
}

void FacebookSdk::LogAppEvent(std::string name, std::vector<EventParameter> parameters) {
    appEvents_.Record({std::move(name), std::move(parameters)});
}

void FacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(FacebookLoginResult)> onResult) {
    requestedPermissions_ = std::move(permissions);
    Answer(std::move(onResult));
}

void FacebookSdk::RetrieveLoginStatus(std::function<void(FacebookLoginResult)> onResult) {
    Answer(std::move(onResult));
}

void FacebookSdk::SetGameShown(bool shown) {
    if (onVisibilityChanged_)
        onVisibilityChanged_(shown);
}

void FacebookSdk::Answer(std::function<void(FacebookLoginResult)> onResult) {
    // Copies the result at the time of the request, so a later SetLoginResult affects only later
    // requests.
    queue_.Enqueue([onResult = std::move(onResult), result = loginResult_] {
        if (onResult)
            onResult(result);
    });
}

}  // namespace platform
