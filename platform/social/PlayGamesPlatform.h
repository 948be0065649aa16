#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };

// Stand-in for Google Play Games sign-in. Each authentication takes the next scripted status
// (Success once the script is used up); the local user id is known after a success. The id is
// the stand-in's own: "g" and 20 random digits, made once and kept in "play-games-player-id" in
// the data folder, unrelated to anything else of the device. Callbacks run on the main thread
// through the queue. Used on the main thread.
class PlayGamesPlatform {
public:
    static constexpr const char* kPlayerIdFileName = "play-games-player-id";

    PlayGamesPlatform(engine::MainThreadQueue& queue, const std::filesystem::path& dataFolder);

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
