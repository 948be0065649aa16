#pragma once

#include <optional>

namespace devserver {

// The battle server's waits and thresholds, in seconds.
struct BattleTimings {
    double fillSeconds = 5;             // from a room's first join until bots fill it
    std::optional<int> roundSeconds;    // replaces every mode's round time when set
    double hostSilenceSeconds = 2;      // a host claim is granted once the host is this silent
    double rivalSilenceSeconds = 5;     // a control claim, once the rival is this silent
    double presenceSilenceSeconds = 5;  // a member without TCP traffic this long has gone
    double killRepeatSeconds = 1;       // reports of a death within this are the same death
    double endedRoomSeconds = 600;      // how long an ended room still answers "ri" and "g"
    double abandonedRoomSeconds = 60;   // a waiting room with no member connected is freed
    // The round clock starts once every human has sent its first datagram (its battle began
    // after loading and the intro), or this long after "start" for one who never sends.
    double beginBoundSeconds = 15;
};

}  // namespace devserver
