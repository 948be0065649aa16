/*
 * Trims each fired event to the Firebase limits, converts what is left and logs it. Init fetches
 * the event object before Begin subscribes to it, and Dispose removes the same handler.
 */
#include "online/analytics/FirebaseAnalyticsService.h"

#include <string>
#include <vector>

#include "engine/Application.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {
namespace {

// In UTF-8 the bytes after a character's first have 10 as their top two bits.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Text over the limit keeps its first limit - 1 characters. Characters are counted as UTF-8
// code points, so a cut never splits one.
void CutLongText(std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        // Remembers where character number limit starts, in case one more follows. With limit 3,
        // "abcd" records cut 2 and becomes "ab", while "abc" never passes the limit and stays
        // whole.
        if (characters == limit - 1)
            cut = i;
        if (++characters > limit) {
            text.resize(cut);
            return;
        }
    }
}

}  // namespace

FirebaseAnalyticsService::FirebaseAnalyticsService()
    : analytics_(engine::Application::DataFolder()) {}

void FirebaseAnalyticsService::Init() {
    analyticsEvent_ = serviceLocator()->Get<AnalyticsEvent>();
}

void FirebaseAnalyticsService::Begin() {
    SetReady();
    if (AnalyticsEvent* event = analyticsEvent_.Get())
        event->Subscribe(this, &FirebaseAnalyticsService::OnAnalyticsEvent);
}

void FirebaseAnalyticsService::Dispose() {
    if (AnalyticsEvent* event = analyticsEvent_.Get())
        event->UnSubscribe(this, &FirebaseAnalyticsService::OnAnalyticsEvent);
}

void FirebaseAnalyticsService::OnAnalyticsEvent(AnalyticsData& data) {
    // Drops entries from the end. The event name is looked up after this, so "event_name" must be
    // among the first 25 entries or the event goes out as "unknown".
    if (data.Entries.size() > FirebaseEventParametersLimit)
        data.Entries.resize(FirebaseEventParametersLimit);
    std::vector<platform::EventParameter> parameters;
    parameters.reserve(data.Entries.size());
    for (AnalyticsDataEntry& entry : data.Entries) {
        if (auto* text = std::get_if<std::string>(&entry.Value))
            CutLongText(*text, FirebaseTextLengthLimit);
        parameters.push_back(entry.ToEventParameter());
    }
    analytics_.LogEvent(data.GetEventName(), std::move(parameters));
}

}  // namespace Glimmets
