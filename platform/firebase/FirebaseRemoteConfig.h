#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "platform/firebase/RemoteConfigValue.h"

namespace platform {

enum class FetchOutcome { Completed, Cancelled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // Pending until a fetch ends
    FetchFailureReason failureReason = FetchFailureReason::None;
    engine::Clock::TimePoint fetchTime{};         // of the last successful fetch
    engine::Clock::TimePoint throttledEndTime{};  // while throttled
};

// The result a test or a developer setting imposes on the next fetch.
struct ScriptedFetch {
    FetchOutcome outcome = FetchOutcome::Completed;
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::None;
    std::chrono::seconds throttle{0};  // how long a throttled fetch holds back the next ones
};

// Stand-in for Firebase Remote Config. The "server" values are read at each fetch from a JSON
// file named by a setting: one object of key to number, text or bool. Without the file the
// fetch succeeds with no values, so the defaults stay in force. Completions run on the main
// thread through the queue; the other calls are safe from any thread. Times come from the
// engine clock.
class FirebaseRemoteConfig {
public:
    struct Settings {
        std::filesystem::path valuesFile;  // empty: no remote values
    };

    FirebaseRemoteConfig(engine::MainThreadQueue& queue, Settings settings);

    void SetDefaults(std::map<std::string, RemoteValue> defaults, std::function<void()> onDone);
    // Serves the values fetched last while they are younger than `cacheExpiration`; fails while
    // a throttle is in force.
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> onDone);
    // Makes the values of the last successful fetch the active ones; false when there was none
    // new to activate.
    void Activate(std::function<void(bool activated)> onDone);
    FetchInfo Info() const;
    // The active value, else the default, else no value.
    RemoteConfigValue GetValue(const std::string& key) const;

    void ScriptNextFetch(ScriptedFetch fetch);

private:
    using Values = std::map<std::string, RemoteValue>;

    FetchOutcome FetchLocked(std::chrono::seconds cacheExpiration);
    std::optional<Values> ReadValuesFile() const;

    engine::MainThreadQueue& queue_;
    Settings settings_;
    mutable std::mutex mutex_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;  // not yet activated
    FetchInfo info_;
    std::optional<ScriptedFetch> scripted_;
};

}  // namespace platform
