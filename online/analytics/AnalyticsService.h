#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/analytics/AnalyticsData.h"
#include "online/analytics/AnalyticsEvent.h"
#include "online/analytics/AnalyticsGlobalParameter.h"
#include "online/analytics/AnalyticsLog.h"

namespace Glimmets {

class FirebaseInitializer;
class UserDataService;

// The one front of every analytics event: drops events while Firebase is not up, otherwise
// stamps them with the time since start-up and the global parameters and hands them to the
// sinks through AnalyticsEvent. Also sends the session events. Main thread only.
class AnalyticsService : public ServiceT<AnalyticsService> {
public:
    // Looks up its collaborators, waits on UserDataService then FirebaseInitializer, and counts
    // one more session.
    void Init() override;
    // Adds the global parameters from "user_hash" to "device_dpi", then reports ready.
    void Begin() override;
    // Sends "session_end".
    void Dispose() override;
    // Sends "application_pause" on every pause and resume once the service is ready.
    void OnApplicationPause(bool paused) override;

    void LogEvent(AnalyticsLog log);

    void AddGlobalParameter(std::string name, AnalyticsValue value);
    void AddSmartParameter(std::string name, AnalyticsSmartGlobalParameter::Getter getter);
    // A position past the end appends.
    void InsertGlobalParameter(std::size_t position, std::string name, AnalyticsValue value);
    void InsertSmartParameter(std::size_t position, std::string name,
                              AnalyticsSmartGlobalParameter::Getter getter);

    // Adds "session_id" (once per run), then sends "session_start".
    void SendSessionStartMessage();

    // An event as text for logs: {"key":value,<line break>...} with texts and floats quoted.
    static std::string GetAnalyticsDataMessage(const AnalyticsData& data);

private:
    void Insert(std::size_t position, std::string name,
                std::unique_ptr<AnalyticsGlobalParameter> parameter);
    bool HasGlobalParameter(const std::string& name) const;
    // None until the login reply and the profile are loaded.
    AnalyticsValue UserHash() const;
    AnalyticsValue UserLevel() const;

    std::vector<std::pair<std::string, std::unique_ptr<AnalyticsGlobalParameter>>>
        globalParameters_;
    engine::Ref<AnalyticsEvent> analyticsEvent_;
    engine::Ref<UserDataService> userDataService_;
    engine::Ref<FirebaseInitializer> firebaseInitializer_;
};

}  // namespace Glimmets
