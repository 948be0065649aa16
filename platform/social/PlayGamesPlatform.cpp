#include "platform/social/PlayGamesPlatform.h"

namespace platform {

PlayGamesPlatform::PlayGamesPlatform(engine::MainThreadQueue& queue, std::string localUserId)
    : queue_(queue), localUserId_(std::move(localUserId)) {}

void PlayGamesPlatform::Authenticate(std::function<void(SignInStatus)> onDone) {
    ++authenticateCalls_;
    Answer(std::move(onDone));
}

void PlayGamesPlatform::ManuallyAuthenticate(std::function<void(SignInStatus)> onDone) {
    ++manualCalls_;
    Answer(std::move(onDone));
}

void PlayGamesPlatform::ScriptStatuses(std::vector<SignInStatus> statuses) {
    script_.assign(statuses.begin(), statuses.end());
}

void PlayGamesPlatform::Answer(std::function<void(SignInStatus)> onDone) {
    SignInStatus status = SignInStatus::Success;
    if (!script_.empty()) {
        status = script_.front();
        script_.pop_front();
    }
    queue_.Enqueue([this, status, onDone = std::move(onDone)] {
        if (status == SignInStatus::Success)
            signedIn_ = true;
        if (onDone)
            onDone(status);
    });
}

}  // namespace platform
