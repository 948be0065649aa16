/*
 * Keeps the parameters common to events and sends each logged event through LogEvent. That method
 * appends the elapsed time, then the global parameters in list order, and fires one AnalyticsData
 * by reference. Smart parameters are read at that moment, so user data that loads after Begin
 * still appears in later events. Init has to run first, because it fetches the references the
 * other methods use. SendSessionStartMessage adds the session id to the same list, so events
 * logged after it carry the id too.
 */
#include "online/analytics/AnalyticsService.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/device/Device.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/services/ServiceLocator.h"
#include "online/config/FirebaseInitializer.h"
#include "online/user/UserDataService.h"
#include "platform/crypto/Sha256.h"

namespace Glimmets {

using PvP::PrefCacheSystem::PrefDataUtility;

void AnalyticsService::Init() {
    ServiceLocator* locator = serviceLocator();
    auto* firebaseInitializer = locator->Get<FirebaseInitializer>();
    auto* userDataService = locator->Get<UserDataService>();
    firebaseInitializer_ = firebaseInitializer;
    userDataService_ = userDataService;
    analyticsEvent_ = locator->Get<AnalyticsEvent>();
    SetDependencies({userDataService, firebaseInitializer});
    // Must happen before SendSessionStartMessage, which reads this counter to build the session
    // id.
    PrefDataUtility::SetSessionId(PrefDataUtility::SessionId() + 1);
}

void AnalyticsService::Begin() {
    // Capturing this is sound because the service owns the parameter that holds the getter, so
    // both go away together.
    AddSmartParameter("user_hash", [this] { return UserHash(); });
    AddSmartParameter("user_level", [this] { return UserLevel(); });
    // The identifier itself derives the device account's password: only its digest leaves.
    AddGlobalParameter("device_id", platform::Sha256Hex(engine::Device::uniqueIdentifier()));
    AddGlobalParameter("device_model", engine::Device::model());
    AddGlobalParameter("os_version", engine::Device::operatingSystem());
    AddGlobalParameter("device_platform", engine::Device::platform());
    AddGlobalParameter("max_texture_size", std::int32_t(engine::Device::maxTextureSize()));
    AddGlobalParameter("device_dpi", engine::Device::dpi());
    // Comes last because OnApplicationPause checks readiness: a pause event therefore carries the
    // parameters added above.
    SetReady();
}

void AnalyticsService::Dispose() {
    // Reaches only the sinks still subscribed, so a sink disposed before this service does not get
    // the event.
    LogEvent({{"event_name", std::string("session_end")}});
}

void AnalyticsService::OnApplicationPause(bool) {
    if (IsReady())
        LogEvent({{"event_name", std::string("application_pause")}});
}

void AnalyticsService::LogEvent(AnalyticsLog log) {
    FirebaseInitializer* firebase = firebaseInitializer_.Get();
    // An event that arrives too early is dropped, not queued for later.
    if (!firebase || !firebase->Ready())
        return;
    log.emplace_back("passed_time_since_startup", float(engine::Time::realtimeSinceStartup()));
    AnalyticsData data(log);
    // Globals go last, so a sink that keeps only the first entries loses them before the event's
    // own. With just the eight from Begin, a log of 17 entries makes 17 + 1 + 8 = 26, and a limit
    // of 25 drops "device_dpi".
    for (const auto& [name, parameter] : globalParameters_)
        data.Add(name, parameter->Value());
    // The data is a local passed by reference, so a sink must copy whatever it needs after this
    // call.
    if (AnalyticsEvent* event = analyticsEvent_.Get())
        event->Fire(data);
}

void AnalyticsService::AddGlobalParameter(std::string name, AnalyticsValue value) {
    InsertGlobalParameter(globalParameters_.size(), std::move(name), std::move(value));
}

void AnalyticsService::AddSmartParameter(std::string name,
                                         AnalyticsSmartGlobalParameter::Getter getter) {
    InsertSmartParameter(globalParameters_.size(), std::move(name), std::move(getter));
}

void AnalyticsService::InsertGlobalParameter(std::size_t position, std::string name,
                                             AnalyticsValue value) {
    Insert(position, std::move(name), std::make_unique<AnalyticsGlobalParameter>(std::move(value)));
}

void AnalyticsService::InsertSmartParameter(std::size_t position, std::string name,
                                            AnalyticsSmartGlobalParameter::Getter getter) {
    Insert(position, std::move(name),
           std::make_unique<AnalyticsSmartGlobalParameter>(std::move(getter)));
}

// Names are not compared here: adding the same name twice puts both entries in each event. A
// caller that needs a single entry checks HasGlobalParameter first.
void AnalyticsService::Insert(std::size_t position, std::string name,
                              std::unique_ptr<AnalyticsGlobalParameter> parameter) {
    // Clamping keeps the iterator below within the vector, since a position beyond the end would
    // be undefined behaviour.
    position = std::min(position, globalParameters_.size());
    globalParameters_.emplace(globalParameters_.begin() + std::ptrdiff_t(position), std::move(name),
                              std::move(parameter));
}

bool AnalyticsService::HasGlobalParameter(const std::string& name) const {
    return std::any_of(globalParameters_.begin(), globalParameters_.end(),
                       [&](const auto& parameter) { return parameter.first == name; });
}

void AnalyticsService::SendSessionStartMessage() {
    // The first call fixes the id, and later calls reuse it. User data should be loaded by then,
    // because the user part is 0 otherwise: user 1234 in session 7 gives "12347", no user gives
    // "07".
    if (!HasGlobalParameter("session_id")) {
        int userId = 0;
        if (UserDataService* users = userDataService_.Get()) {
            const auto& info = users->userData.userInfoData;
            if (info && info->user)
                userId = info->user->id;
        }
        AddGlobalParameter("session_id",
                           std::to_string(userId) + std::to_string(PrefDataUtility::SessionId()));
    }
    LogEvent({{"event_name", std::string("session_start")}});
}

AnalyticsValue AnalyticsService::UserHash() const {
    UserDataService* users = userDataService_.Get();
    // The empty braces make a std::monostate, so the entry is still sent, with empty text, instead
    // of being left out.
    if (!users || !users->userData.userInfoData || !users->userData.userInfoData->user)
        return {};
    return users->userData.userInfoData->user->hashId;
}

AnalyticsValue AnalyticsService::UserLevel() const {
    UserDataService* users = userDataService_.Get();
    // The level comes from the profile and the hash from the login reply, so one can be present
    // while the other is still none.
    if (!users || !users->userData.profileData || !users->userData.profileData->user)
        return {};
    return std::int32_t(users->userData.profileData->user->level);
}

// Two entries, "event_name" with the text session_end and "user_level" with 7, give
// {"event_name":"session_end",<line break>"user_level":7<line break>}. The comma follows each
// entry but the last.
std::string AnalyticsService::GetAnalyticsDataMessage(const AnalyticsData& data) {
    std::string message = "{";
    for (std::size_t i = 0; i < data.Entries.size(); ++i) {
        const AnalyticsDataEntry& entry = data.Entries[i];
        std::string value = entry.GetStringValue();
        if (auto lineBreak = value.rfind('\n'); lineBreak != std::string::npos)
            value.erase(lineBreak, 1);
        // Quoting depends on the stored type, not on the text: a float 1.5 is written in quotes, a
        // double 1.5 without them.
        bool quoted = std::holds_alternative<std::string>(entry.Value) ||
                      std::holds_alternative<float>(entry.Value);
        if (quoted)
            value = "\"" + value + "\"";
        message += "\"" + entry.Key + "\":" + value;
        message += i + 1 < data.Entries.size() ? ",\n" : "\n";
    }
    return message + "}";
}

}  // namespace Glimmets
