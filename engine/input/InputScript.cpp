#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, InputEvent::Kind>, 4> kTouchPhases{{
    {"down", InputEvent::Kind::TouchDown},
    {"move", InputEvent::Kind::TouchMove},
    {"up", InputEvent::Kind::TouchUp},
    {"cancel", InputEvent::Kind::TouchCancel},
}};

// Each reader returns none and sets the reason on a problem.
std::optional<InputEvent> ReadTouch(const json& touch, std::string& reason) {
    if (!touch.is_object() || !touch.contains("id") || !touch.at("id").is_number_integer() ||
        touch.at("id").get<int>() < 0) {
        reason = "a touch needs an \"id\" that is a whole number, 0 or more";
        return std::nullopt;
    }
    if (!touch.contains("x") || !touch.at("x").is_number() || !touch.contains("y") ||
        !touch.at("y").is_number()) {
        reason = "a touch needs numbers \"x\" and \"y\"";
        return std::nullopt;
    }
    auto found = touch.find("phase");
    std::string phase = found != touch.end() && found->is_string() ? found->get<std::string>() : "";
    auto known = std::find_if(kTouchPhases.begin(), kTouchPhases.end(),
                              [&](const auto& p) { return p.first == phase; });
    if (known == kTouchPhases.end()) {
        reason = "a touch \"phase\" must be \"down\", \"move\", \"up\" or \"cancel\"";
        return std::nullopt;
    }
    InputEvent event;
    event.kind = known->second;
    event.id = touch.at("id").get<int>();
    event.position = {touch.at("x").get<float>(), touch.at("y").get<float>()};
    return event;
}

std::optional<InputEvent> ReadKey(const json& item, std::string& reason) {
    const json& name = item.at("key");
    std::optional<KeyCode> key =
        name.is_string() ? KeyCodeFromName(name.get<std::string>()) : std::nullopt;
    if (!key || *key == KeyCode::None) {
        reason = "unknown key " + name.dump();
        return std::nullopt;
    }
    if (!item.contains("down") || !item.at("down").is_boolean()) {
        reason = "a key needs \"down\": true or false";
        return std::nullopt;
    }
    return item.at("down").get<bool>() ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
}

// The text of an "awaitLog" or "endOnLog" entry.
std::optional<std::string> ReadLogText(const json& item, const char* key, std::string& reason) {
    const json& text = item.at(key);
    if (!text.is_string() || text.get<std::string>().empty()) {
        reason = "\"" + std::string(key) + "\" needs the text of a log line";
        return std::nullopt;
    }
    return text.get<std::string>();
}

std::optional<InputScript::Entry> ReadEntry(const json& item, std::string& reason) {
    if (!item.is_object()) {
        reason = "not an object";
        return std::nullopt;
    }
    if (!item.contains("t") || !item.at("t").is_number() || item.at("t").get<double>() < 0) {
        reason = "\"t\" must be a number of seconds, 0 or more";
        return std::nullopt;
    }
    const int kinds =
        static_cast<int>(item.contains("touch")) + static_cast<int>(item.contains("key")) +
        static_cast<int>(item.contains("awaitLog")) + static_cast<int>(item.contains("endOnLog"));
    if (kinds != 1) {
        reason = "needs exactly one of \"touch\", \"key\", \"awaitLog\" and \"endOnLog\"";
        return std::nullopt;
    }
    InputScript::Entry entry{item.at("t").get<double>(), {}, {}, {}};
    for (auto [key, text] :
         {std::pair{"awaitLog", &entry.awaitLog}, {"endOnLog", &entry.endOnLog}}) {
        if (!item.contains(key))
            continue;
        std::optional<std::string> read = ReadLogText(item, key, reason);
        if (!read)
            return std::nullopt;
        *text = *read;
        return entry;
    }
    std::optional<InputEvent> event =
        item.contains("touch") ? ReadTouch(item.at("touch"), reason) : ReadKey(item, reason);
    if (!event)
        return std::nullopt;
    entry.event = *event;
    return entry;
}

void Fail(std::string_view source, const std::string& reason) {
    Log::Error("Input script " + std::string(source) + ": " + reason + "; nothing is played");
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        Fail(source, "not a JSON array of entries");
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < document.size(); ++i) {
        std::string reason;
        std::optional<Entry> entry = ReadEntry(document[i], reason);
        if (!entry) {
            Fail(source, "entry " + std::to_string(i) + ": " + reason);
            return std::nullopt;
        }
        script.entries_.push_back(*entry);
    }
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail(path.string(), "cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

}  // namespace engine
