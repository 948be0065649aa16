#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Timed input for tests and headless runs, read from a JSON array of entries such as
//   {"t": 0.5, "touch": {"id": 0, "phase": "down", "x": 100, "y": 200}}
//   {"t": 0.6, "key": "Escape", "down": true}
//   {"t": 1.0, "awaitLog": "Lobby starts"}
//   {"t": 0, "endOnLog": "Game over"}
// where t is seconds of script time, a touch phase is "down", "move", "up" or "cancel", and a
// key is named as KeyCode spells it. An "awaitLog" entry holds the script until a log line
// containing its text is written (from the moment the entry is reached); script time stands
// still while it waits. An "endOnLog" entry ends the script, and cancels the touches still down,
// once a log line containing its text is written after the entry was reached. Entries play in
// time order (entries with equal times in file order).
class InputScript {
public:
    struct Entry {
        double time = 0;
        InputEvent event;
        // Not empty: a wait for a log line, and no event.
        std::string awaitLog;
        // Not empty: the log line that ends the script, and no event.
        std::string endOnLog;
    };

    // None, with an error line naming the source and the first problem, for anything that is not
    // a valid script; a bad script plays nothing at all.
    static std::optional<InputScript> Parse(std::string_view json,
                                            std::string_view source = "input script");
    static std::optional<InputScript> Load(const std::filesystem::path& path);

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
