#pragma once

#include <string_view>
#include <unordered_map>

#include <spdlog/logger.h>

#include "devserver/battle/Participant.h"

namespace devserver {

// Log lines of dropped datagrams, which arrive at their sender's rate: of each kind the first
// line in a second is logged, the rest are counted and their number logged once that second is
// over. Used on the battle server's thread only.
class DropLog {
public:
    explicit DropLog(spdlog::logger& log) : log_(log) {}

    // Counts one dropped datagram of the kind (a string literal naming the reason); true when
    // its line is to be logged now, so that a line held back costs no formatting.
    bool Dropped(SteadyClock::time_point now, std::string_view kind);
    // Logs the number held back of each kind whose second is over.
    void Flush(SteadyClock::time_point now);

private:
    struct Kind {
        SteadyClock::time_point loggedAt{};
        bool logged = false;
        int held = 0;
    };
    void LogHeld(std::string_view kind, Kind& entry, SteadyClock::time_point now);

    spdlog::logger& log_;
    std::unordered_map<std::string_view, Kind> kinds_;
};

}  // namespace devserver
