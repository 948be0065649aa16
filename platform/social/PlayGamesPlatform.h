#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };

// Stand-in for Google Play Games sign-in. Each authentication takes the next scripted status
// (Success once the script is used up); the local user id is known after a success. Callbacks run
// on the main thread through the queue. Used on the main thread.
class PlayGamesPlatform {
public:
    PlayGamesPlatform(engine::MainThreadQueue& queue, std::string localUserId);

    void Authenticate(std::function<void(SignInStatus)> onDone);
    void ManuallyAuthenticate(std::function<void(SignInStatus)> onDone);
    // Empty until an authentication succeeded.
    const std::string& LocalUserId() const { return signedIn_ ? localUserId_ : noUser_; }

    // Stand-in controls and records.
    void ScriptStatuses(std::vector<SignInStatus> statuses);
    int AuthenticateCalls() const { return authenticateCalls_; }
    int ManualCalls() const { return manualCalls_; }

private:
    void Answer(std::function<void(SignInStatus)> onDone);

    engine::MainThreadQueue& queue_;
    std::string localUserId_;
    const std::string noUser_;
    bool signedIn_ = false;
    std::deque<SignInStatus> script_;
    int authenticateCalls_ = 0;
    int manualCalls_ = 0;
};

}  // namespace platform
