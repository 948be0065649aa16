#pragma once

#include <chrono>
#include <optional>

#include "online/protocol/SocketCommands.h"

namespace devserver {

using SteadyClock = std::chrono::steady_clock;

inline double SecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// One character of a running battle, a human's or a bot's.
struct Participant {
    Glimmets::Rival rival;
    int kills = 0;
    int deaths = 0;
    int stars = 0;
    int bounty = 0;
    bool dead = false;
    SteadyClock::time_point diedAt{};
    int deathOrder = 0;  // of the latest counted death, from 1
    Glimmets::LastData last;
    bool hasPosition = false;
    bool withBots = false;  // a silent human handed to the host's bots, until it is heard again
    std::optional<Glimmets::UserGainCommand> gain;  // humans, once the battle has ended

    int Id() const { return rival.id; }
    bool IsBot() const { return rival.ai; }
    int Team() const { return rival.team; }
};

}  // namespace devserver
