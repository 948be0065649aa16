/*
 * Runs the Firebase start-up as a chain: dependency check, crash-reporting switch, defaults, one
 * fetch, then activation. Init starts the check and returns; the result is handled on a pool
 * thread, and registering the defaults leads on to the fetch on the main thread. A failed check
 * ends the chain before any default is set, and a fetch whose status is not Success is logged
 * without activation.
 */
#include "online/config/FirebaseInitializer.h"

#include <chrono>
#include <ctime>
#include <string>

#include "engine/Log.h"
#include "online/config/RemoteConfig.h"
#include "platform/RunCatching.h"

namespace Glimmets {
namespace {

std::string UtcText(engine::Clock::TimePoint time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // gmtime_r writes into the local struct rather than a shared static one, so calls from several
    // threads do not disturb each other.
    gmtime_r(&seconds, &utc);
    // With a four-digit year the text takes 23 characters and a terminator, which fits in 32.
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

void LogFetchOutcome(platform::FetchOutcome outcome) {
    switch (outcome) {
        case platform::FetchOutcome::Cancelled:
            return engine::Log::Warning("Fetch canceled.");
        case platform::FetchOutcome::Faulted:
            return engine::Log::Error("Fetch encountered an error.");
        case platform::FetchOutcome::Completed:
            return engine::Log::Info("Fetch completed successfully!");
    }
}

void LogFetchFailure(const platform::FetchInfo& info) {
    switch (info.failureReason) {
        case platform::FetchFailureReason::Throttled:
            return engine::Log::Warning("Fetch throttled until " + UtcText(info.throttledEndTime));
        case platform::FetchFailureReason::Error:
            return engine::Log::Error("Fetch failed for unknown reason");
        case platform::FetchFailureReason::None:
            return;
    }
}

// The outcome is just logged; the status read from Info() decides what follows.
void OnFetchCompleted(platform::FirebaseRemoteConfig& remote, platform::FetchOutcome outcome) {
    LogFetchOutcome(outcome);
    platform::FetchInfo info = remote.Info();
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Success:
            return remote.Activate([&remote](bool) {
                // Info() is read again here, so the logged time is the one held after activation.
                engine::Log::Info("Remote data loaded and ready (last fetch time " +
                                  UtcText(remote.Info().fetchTime) + ").");
            });
        case platform::LastFetchStatus::Failure:
            return LogFetchFailure(info);
        case platform::LastFetchStatus::Pending:
            return engine::Log::Info("Latest Fetch call still pending.");
    }
}

// On the main thread: the one fetch of the run, always from the server (no cache).
void OnDefaultsRegistered(platform::FirebaseRemoteConfig& remote) {
    engine::Log::Info("RemoteConfig configured and ready!");
    engine::Log::Info("Fetching data...");
    remote.Fetch(std::chrono::seconds(0),
                 [&remote](platform::FetchOutcome outcome) { OnFetchCompleted(remote, outcome); });
}

}  // namespace

void FirebaseInitializer::Init() {
    // Both are fixed here, on the main thread: the pool thread only uses what it is handed.
    platform::FirebaseRemoteConfig& remote = RemoteConfig::GetInstance().firebase();
    // The callback holds its own shared_ptr to the configuration, so the defaults stay alive even
    // if the member is reassigned during the check.
    app_.CheckAndFixDependencies(
        [this, &remote, configuration = GameplayConfiguration](platform::DependencyStatus status) {
            platform::RunCatching("Firebase start-up", [&] {
                OnDependenciesChecked(status, remote, configuration.get());
            });
        });
}

void FirebaseInitializer::OnDependenciesChecked(
    platform::DependencyStatus status, platform::FirebaseRemoteConfig& remote,
    const Glimmets::GameplayConfiguration* configuration) {
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: " +
                           std::string(platform::ToString(status)));
        // Leaves ready_ false for the rest of the run.
        return;
    }
    engine::Log::Info("Check Dependencies Succeed");
    crashlytics_.SetReportUncaughtExceptionsAsFatal(true);
    std::map<std::string, platform::RemoteValue> defaults;
    // Without a configuration an empty map is still registered, so the fetch goes ahead.
    if (configuration)
        defaults = configuration->RemoteDefaults();
    else
        engine::Log::Error("GameplayConfig null");
    remote.SetDefaults(std::move(defaults), [&remote] { OnDefaultsRegistered(remote); });
    // Set without waiting for the fetch, so Ready() does not mean that remote values have arrived.
    ready_ = true;
}

}  // namespace Glimmets
