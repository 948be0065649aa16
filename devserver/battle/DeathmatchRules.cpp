/*
 * Ends the battle when at most one participant is not marked dead, and ranks by survival before
 * kills.
 */
#include "devserver/battle/DeathmatchRules.h"

#include <algorithm>

#include "devserver/battle/Ranking.h"

namespace devserver {

bool DeathmatchRules::OnDeath(RulesContext& battle, Participant&, Participant*) {
    return std::count_if(battle.participants.begin(), battle.participants.end(),
                         [](const Participant& p) { return !p.dead; }) <= 1;
}

std::vector<int> DeathmatchRules::Ranks(const std::vector<Participant>& participants) const {
    // Larger than any int death order, so a survivor with 0 kills still ranks above the last to
    // die.
    constexpr long long kAlive = 1LL << 40;
    std::vector<long long> scores;
    for (const auto& p : participants)
        scores.push_back(p.dead ? p.deathOrder : kAlive + p.kills);
    return PlacementRanks(scores);
}

}  // namespace devserver
