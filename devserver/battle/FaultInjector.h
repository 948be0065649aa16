#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

#include <spdlog/logger.h>

#include "devserver/Faults.h"
#include "devserver/battle/Participant.h"

namespace devserver {

// A running battle as the faults see it.
struct RunningBattle {
    int roomId = 0;
    SteadyClock::time_point startedAt{};
    int firstHuman = 0;
};

// Decides the battle server's faults: which connection to close, whose keep-alives to hold back
// and which datagrams to lose. Used on the battle server's I/O thread only.
class FaultInjector {
public:
    FaultInjector(const Faults& faults, std::uint64_t seed, spdlog::logger& log)
        : faults_(faults), random_(seed), log_(log) {}

    // The users whose connection is to be closed now; each battle closes once.
    std::vector<int> Tick(const std::vector<RunningBattle>& battles, SteadyClock::time_point now);
    bool HoldsKeepAlive(int userId, SteadyClock::time_point now) const;
    // Draws whether one datagram is lost.
    bool LosesDatagram();

private:
    const Faults& faults_;
    std::mt19937_64 random_;
    spdlog::logger& log_;
    std::set<int> closedRooms_;
    std::set<int> silencedRooms_;
    std::unordered_map<int, SteadyClock::time_point> silentUntil_;
};

}  // namespace devserver
