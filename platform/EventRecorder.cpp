/*
 * Turns each event into one line of JSON, keeps the event in memory and appends the line to the
 * file. One mutex covers both steps, so the list and the file share the same order.
 */
#include "platform/EventRecorder.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {
namespace {

std::string ToJsonLine(const RecordedEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : event.parameters) {
        // A repeated name keeps its first position and takes the last value.
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line = {{"event", event.name}, {"parameters", std::move(parameters)}};
    // Text that is not UTF-8 is written with replacement characters rather than dropped.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

EventRecorder::EventRecorder(std::filesystem::path file) : file_(std::move(file)) {}

void EventRecorder::Record(RecordedEvent event) {
    // Built before the lock to keep the locked part short, and before the event is moved away.
    std::string line = ToJsonLine(event);
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out)
        engine::Log::Error("Could not append the event to " + file_.string());
}

std::vector<RecordedEvent> EventRecorder::Events() const {
    // The copy is made under the lock, so callers can walk it while others record.
    std::lock_guard lock(mutex_);
    return events_;
}

}  // namespace platform
