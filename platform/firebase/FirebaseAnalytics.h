#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/EventRecorder.h"

namespace platform {

// Stand-in for Firebase Analytics: events with long, double and string parameters, recorded in
// memory and appended to "firebase_analytics.jsonl" in the data folder.
class FirebaseAnalytics {
public:
    static constexpr const char* kFileName = "firebase_analytics.jsonl";

    explicit FirebaseAnalytics(const std::filesystem::path& dataFolder);

    void LogEvent(std::string name, std::vector<EventParameter> parameters);
    std::vector<RecordedEvent> Events() const { return recorder_.Events(); }

private:
    EventRecorder recorder_;
};

}  // namespace platform
