/*
 * Ends the battle on the killer's count, which the caller has already raised for this death.
 */
#include "devserver/battle/DuelRules.h"

#include "devserver/battle/Ranking.h"

namespace devserver {

bool DuelRules::OnDeath(RulesContext&, Participant&, Participant* killer) {
    return killer && killer->kills >= winKills_;
}

std::vector<int> DuelRules::Ranks(const std::vector<Participant>& participants) const {
    std::vector<int> sides;
    std::vector<long long> kills;
    for (const auto& participant : participants) {
        // The size before the push is the participant's own index: 0, then 1.
        sides.push_back(static_cast<int>(sides.size()));
        kills.push_back(participant.kills);
    }
    return WinnerRanks(sides, kills);
}

}  // namespace devserver
