/*
 * Alternates between a playing phase and a break, with playing_ telling which one holds. OnDeath
 * and Tick both finish a round through EndRound, which counts it, broadcasts the standing and
 * either ends the battle or sets the end of the break. A later Tick then revives everyone and
 * restarts the clock.
 */
#include "devserver/battle/TeamRules.h"

#include <algorithm>

#include "devserver/battle/Ranking.h"

namespace devserver {

int TeamRules::Alive(const RulesContext& battle, int team) const {
    return static_cast<int>(
        std::count_if(battle.participants.begin(), battle.participants.end(),
                      [team](const Participant& p) { return p.Team() == team && !p.dead; }));
}

bool TeamRules::OnDeath(RulesContext& battle, Participant& victim, Participant*) {
    // The victim must already be marked dead, or Alive would still count it. Deaths during the
    // break end nothing.
    if (!playing_ || Alive(battle, victim.Team()) > 0)
        return false;
    return EndRound(battle, victim.Team() == 1 ? 2 : 1);
}

bool TeamRules::Tick(RulesContext& battle) {
    if (playing_) {
        if (!clock_.Over(battle.now))
            return false;
        int one = Alive(battle, 1), two = Alive(battle, 2);
        // Three alive against two gives team 1 the round; two against two gives 0, which adds no
        // win but still uses up a round.
        return EndRound(battle, one > two ? 1 : two > one ? 2 : 0);
    }
    if (battle.now < breakEndsAt_)
        return false;
    for (auto& p : battle.participants)
        p.dead = false;
    playing_ = true;
    clock_.Start(battle.now, roundSeconds_);
    return false;
}

bool TeamRules::EndRound(RulesContext& battle, int winningTeam) {
    if (winningTeam != 0)
        ++wins_[winningTeam];
    ++roundsPlayed_;
    Glimmets::NewRoundCommand round;
    round.team1 = wins_[1];
    round.team2 = wins_[2];
    for (const auto& p : battle.participants)
        (p.Team() == 1 ? round.spawn1 : round.spawn2).push_back(p.Id());
    battle.Broadcast(round);
    // With a maximum of three rounds, a win each and a tie end the battle at 1 to 1.
    if (wins_[1] >= winRounds_ || wins_[2] >= winRounds_ || roundsPlayed_ >= maxRounds_)
        return true;
    playing_ = false;
    breakEndsAt_ = battle.now + std::chrono::duration_cast<SteadyClock::duration>(
                                    std::chrono::duration<double>(breakSeconds_));
    return false;
}

std::vector<int> TeamRules::Ranks(const std::vector<Participant>& participants) const {
    std::vector<int> sides;
    for (const auto& p : participants)
        sides.push_back(p.Team() - 1);
    return WinnerRanks(sides, {wins_[1], wins_[2]});
}

}  // namespace devserver
