/*
 * Converts each fired event's entries to SDK parameters and logs them under the event's name. Init
 * fetches the event object that Begin subscribes to and Dispose unsubscribes from, so it has to
 * run first.
 */
#include "online/analytics/FacebookAnalyticsService.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/services/ServiceLocator.h"
#include "online/analytics/FacebookSdkModule.h"

namespace Glimmets {
namespace {

// Events that also go out as a standard app event, with the same parameters.
constexpr std::pair<std::string_view, const char*> kStandardEvents[] = {
    {"tutorial_start", "CompletedRegistration"},
    {"tutorial_finished", "CompletedTutorial"},
};

}  // namespace

void FacebookAnalyticsService::Init() {
    analyticsEvent_ = serviceLocator()->Get<AnalyticsEvent>();
}

void FacebookAnalyticsService::Begin() {
    SetReady();
    if (AnalyticsEvent* event = analyticsEvent_.Get())
        event->Subscribe(this, &FacebookAnalyticsService::OnAnalyticsEvent);
}

void FacebookAnalyticsService::Dispose() {
    if (AnalyticsEvent* event = analyticsEvent_.Get())
        event->UnSubscribe(this, &FacebookAnalyticsService::OnAnalyticsEvent);
}

// Leaves the shared data unchanged for later sinks. A sink that ran earlier may already have
// trimmed it, so the subscription order can affect what is sent here.
void FacebookAnalyticsService::OnAnalyticsEvent(AnalyticsData& data) {
    std::vector<platform::EventParameter> parameters;
    parameters.reserve(data.Entries.size());
    for (const AnalyticsDataEntry& entry : data.Entries)
        parameters.push_back(entry.ToEventParameter());
    platform::FacebookSdk& sdk = FacebookSdkModule::Sdk();
    std::string name = data.GetEventName();
    sdk.LogAppEvent(name, parameters);
    // A "tutorial_start" event therefore makes two SDK calls, the second named
    // "CompletedRegistration"; other names outside the table make one.
    for (const auto& [event, standardEvent] : kStandardEvents) {
        if (name == event)
            sdk.LogAppEvent(standardEvent, parameters);
    }
}

}  // namespace Glimmets
