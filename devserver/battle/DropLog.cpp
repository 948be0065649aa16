/*
 * Keeps a time and a held count per kind of drop, so that a flood costs one line and one number a
 * second.
 */
#include "devserver/battle/DropLog.h"

namespace devserver {
namespace {

constexpr double kLogSeconds = 1;

}  // namespace

bool DropLog::Dropped(SteadyClock::time_point now, std::string_view kind) {
    Kind& entry = kinds_[kind];
    if (entry.logged && SecondsBetween(entry.loggedAt, now) < kLogSeconds) {
        ++entry.held;
        return false;
    }
    if (entry.held > 0)
        LogHeld(kind, entry, now);
    entry.logged = true;
    entry.loggedAt = now;
    return true;
}

void DropLog::Flush(SteadyClock::time_point now) {
    for (auto& [kind, entry] : kinds_)
        if (entry.held > 0 && SecondsBetween(entry.loggedAt, now) >= kLogSeconds)
            LogHeld(kind, entry, now);
}

void DropLog::LogHeld(std::string_view kind, Kind& entry, SteadyClock::time_point now) {
    log_.warn("Dropped {} more datagrams in the last second: {}", entry.held, kind);
    entry.held = 0;
    // The summary line opens a new second itself, so a drop right after a Flush is counted rather
    // than logged.
    entry.loggedAt = now;
}

}  // namespace devserver
