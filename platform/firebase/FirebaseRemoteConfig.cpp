/*
 * Keeps configuration values in three layers: defaults, fetched values that wait, and active
 * values. Fetch reads the values file into the waiting layer, Activate moves that into the active
 * one, and GetValue looks in the active layer before the defaults. One mutex guards the layers,
 * the fetch record and the scripted result. SetDefaults, Fetch and Activate do their work at once
 * on the calling thread and queue only the completion, after releasing the mutex.
 */
#include "platform/firebase/FirebaseRemoteConfig.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {
namespace {

std::optional<RemoteValue> ToRemoteValue(const nlohmann::json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    // Must come before the integer test, which also accepts unsigned numbers: 9223372036854775808
    // is one too large for int64_t and is kept as a double.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        return value.get<double>();
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

}  // namespace

FirebaseRemoteConfig::FirebaseRemoteConfig(engine::MainThreadQueue& queue, Settings settings)
    : queue_(queue), settings_(std::move(settings)) {}

void FirebaseRemoteConfig::SetDefaults(std::map<std::string, RemoteValue> defaults,
                                       std::function<void()> onDone) {
    {
        std::lock_guard lock(mutex_);
        defaults_ = std::move(defaults);
    }
    queue_.Enqueue([onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
}

void FirebaseRemoteConfig::Fetch(std::chrono::seconds cacheExpiration,
                                 std::function<void(FetchOutcome)> onDone) {
    FetchOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        outcome = FetchLocked(cacheExpiration);
    }
    queue_.Enqueue([onDone = std::move(onDone), outcome] {
        if (onDone)
            onDone(outcome);
    });
}

// The caller must hold mutex_. A running throttle refuses first, then a scripted failure is
// imposed, then a recent success is reused, and only after that is the file read.
FetchOutcome FirebaseRemoteConfig::FetchLocked(std::chrono::seconds cacheExpiration) {
    auto now = engine::CurrentClock().UtcNow();
    if (info_.failureReason == FetchFailureReason::Throttled && now < info_.throttledEndTime) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        return FetchOutcome::Faulted;
    }
    ScriptedFetch fetch = scripted_.value_or(ScriptedFetch{});
    // A script serves one fetch; a fetch refused by the throttle above leaves it for a later one.
    scripted_.reset();
    if (fetch.status != LastFetchStatus::Success) {
        info_.lastFetchStatus = fetch.status;
        info_.failureReason = fetch.reason;
        // A throttle of 60 s set at 12:00:00 still refuses at 12:00:59 and lets a fetch through at
        // 12:01:00.
        if (fetch.reason == FetchFailureReason::Throttled)
            info_.throttledEndTime = now + fetch.throttle;
        return fetch.outcome;
    }
    // With an expiration of 3600 s, a success at 12:00:00 is reused at 12:59:59 but not at
    // 13:00:00. After a failed fetch the file is read again whatever its age.
    bool cached = info_.lastFetchStatus == LastFetchStatus::Success &&
                  now < info_.fetchTime + cacheExpiration;
    if (cached)
        return fetch.outcome;

    auto values = ReadValuesFile();
    // On failure, values fetched or activated earlier stay as they are.
    if (!values) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.failureReason = FetchFailureReason::Error;
        return FetchOutcome::Faulted;
    }
    fetched_ = std::move(values);
    info_ = {LastFetchStatus::Success, FetchFailureReason::None, now, info_.throttledEndTime};
    return fetch.outcome;
}

std::optional<FirebaseRemoteConfig::Values> FirebaseRemoteConfig::ReadValuesFile() const {
    if (settings_.valuesFile.empty())
        return Values{};
    const std::string where = "Remote Config values file " + settings_.valuesFile.string();
    std::ifstream in(settings_.valuesFile, std::ios::binary);
    if (!in) {
        engine::Log::Error(where + " could not be opened");
        return std::nullopt;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so fails the next check.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + " is not a JSON object");
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        auto remote = ToRemoteValue(value);
        // One unsupported entry, such as null or a nested object, rejects the whole file, so a
        // partial set is never fetched.
        if (!remote) {
            engine::Log::Error(where + ": \"" + key + "\" is not a number, text or bool");
            return std::nullopt;
        }
        values.emplace(key, std::move(*remote));
    }
    return values;
}

void FirebaseRemoteConfig::Activate(std::function<void(bool)> onDone) {
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        // An empty fetched map still counts as new: activating it reports true and clears the
        // active values, which brings the defaults back.
        if (fetched_) {
            active_ = std::move(*fetched_);
            fetched_.reset();
            activated = true;
        }
    }
    queue_.Enqueue([onDone = std::move(onDone), activated] {
        if (onDone)
            onDone(activated);
    });
}

FetchInfo FirebaseRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

RemoteConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    for (const Values* values : {&active_, &defaults_}) {
        if (auto found = values->find(key); found != values->end())
            return RemoteConfigValue(found->second);
    }
    return {};
}

void FirebaseRemoteConfig::ScriptNextFetch(ScriptedFetch fetch) {
    std::lock_guard lock(mutex_);
    scripted_ = fetch;
}

}  // namespace platform
