#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/EventRecorder.h"

namespace platform {

struct FacebookAccessToken {
    std::string userId;
    std::vector<std::string> permissions;  // granted
};

struct FacebookLoginResult {
    bool cancelled = true;
    std::string error;  // empty when none
    std::optional<FacebookAccessToken> accessToken;
};

// Stand-in for the Facebook SDK: initialisation, app activation, app events (recorded in memory
// and appended to "facebook_app_events.jsonl" in the data folder) and logins whose results are
// scripted (cancelled unless set). Callbacks run on the main thread through the queue. Used on
// the main thread.
class FacebookSdk {
public:
    static constexpr const char* kAppEventsFileName = "facebook_app_events.jsonl";

    FacebookSdk(engine::MainThreadQueue& queue, const std::filesystem::path& dataFolder);

    bool IsInitialized() const { return initialized_; }
    // `onVisibilityChanged` runs whenever the SDK covers (false) or uncovers (true) the game.
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onVisibilityChanged);
    void ActivateApp() { ++activations_; }
    void LogAppEvent(std::string name, std::vector<EventParameter> parameters);
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(FacebookLoginResult)> onResult);
    void RetrieveLoginStatus(std::function<void(FacebookLoginResult)> onResult);

    // Stand-in controls and records.
    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    void SetLoginResult(FacebookLoginResult result) { loginResult_ = std::move(result); }
    void SetGameShown(bool shown);
    int ActivationCount() const { return activations_; }
    std::vector<RecordedEvent> AppEvents() const { return appEvents_.Events(); }
    const std::vector<std::string>& RequestedPermissions() const { return requestedPermissions_; }

private:
    void Answer(std::function<void(FacebookLoginResult)> onResult);

    engine::MainThreadQueue& queue_;
    EventRecorder appEvents_;
    bool initialized_ = false;
    bool initSucceeds_ = true;
    int activations_ = 0;
    std::function<void(bool)> onVisibilityChanged_;
    FacebookLoginResult loginResult_;
    std::vector<std::string> requestedPermissions_;
};

}  // namespace platform
