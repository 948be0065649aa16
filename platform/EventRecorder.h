#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using EventValue = std::variant<std::int64_t, double, std::string>;

struct EventParameter {
    std::string name;
    EventValue value;

    bool operator==(const EventParameter&) const = default;
};

struct RecordedEvent {
    std::string name;
    std::vector<EventParameter> parameters;

    bool operator==(const RecordedEvent&) const = default;
};

// Where the analytics and app-event stand-ins send events: kept in memory and appended to a file
// as one JSON line each, {"event": name, "parameters": {name: value, ...}} in parameter order.
// Safe from any thread.
class EventRecorder {
public:
    explicit EventRecorder(std::filesystem::path file);

    void Record(RecordedEvent event);
    std::vector<RecordedEvent> Events() const;

private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<RecordedEvent> events_;
};

}  // namespace platform
