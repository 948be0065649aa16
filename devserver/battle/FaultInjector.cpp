/*
 * Works out which faults fall due from the age of each battle and from random draws, and leaves
 * carrying them out to the caller. Tick remembers the rooms already served, one set per fault, and
 * stores a silence as an end time per user, which HoldsKeepAlive compares with the clock.
 */
#include "devserver/battle/FaultInjector.h"

namespace devserver {

namespace {

// Whether a fault at this time into a battle falls due now: once per battle.
bool Due(const std::optional<double>& at, double elapsed, int roomId, std::set<int>& done) {
    // The order matters: the insert comes last, so a call before the time does not use up the
    // room's one turn.
    return at && elapsed >= *at && done.insert(roomId).second;
}

}  // namespace

std::vector<int> FaultInjector::Tick(const std::vector<RunningBattle>& battles,
                                     SteadyClock::time_point now) {
    std::vector<int> close;
    for (const auto& battle : battles) {
        double elapsed = SecondsBetween(battle.startedAt, now);
        if (Due(faults_.closeConnectionAt, elapsed, battle.roomId, closedRooms_)) {
            log_.info("Fault: closing the connection of user {} in room {}", battle.firstHuman,
                      battle.roomId);
            close.push_back(battle.firstHuman);
        }
        if (Due(faults_.silenceAt, elapsed, battle.roomId, silencedRooms_)) {
            log_.info("Fault: no keep-alives to user {} in room {} for {} s", battle.firstHuman,
                      battle.roomId, faults_.silenceSeconds);
            silentUntil_[battle.firstHuman] =
                now + std::chrono::duration_cast<SteadyClock::duration>(
                          std::chrono::duration<double>(faults_.silenceSeconds));
        }
    }
    return close;
}

bool FaultInjector::HoldsKeepAlive(int userId, SteadyClock::time_point now) const {
    auto silent = silentUntil_.find(userId);
    return silent != silentUntil_.end() && now < silent->second;
}

bool FaultInjector::LosesDatagram() {
    if (faults_.datagramLossPercent <= 0)
        return false;
    // The draw is uniform from 0 to 100, so a setting of 25 loses about one datagram in four.
    return std::uniform_real_distribution<double>(0, 100)(random_) < faults_.datagramLossPercent;
}

}  // namespace devserver
