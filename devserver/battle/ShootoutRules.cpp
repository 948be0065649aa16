/*
 * Gives each death to the side opposite the victim's, whoever caused it, and ranks the
 * participants by the two counters.
 */
#include "devserver/battle/ShootoutRules.h"

#include "devserver/battle/Ranking.h"

namespace devserver {

bool ShootoutRules::OnDeath(RulesContext&, Participant& victim, Participant*) {
    if (victim.Team() != 1 && victim.Team() != 2)
        return false;
    int scorer = victim.Team() == 1 ? 2 : 1;
    return ++kills_[scorer] >= winKills_;
}

std::vector<int> ShootoutRules::Ranks(const std::vector<Participant>& participants) const {
    std::vector<int> sides;
    // Teams 1 and 2 become indexes 0 and 1 into the pair of scores.
    for (const auto& p : participants)
        sides.push_back(p.Team() - 1);
    return WinnerRanks(sides, {kills_[1], kills_[2]});
}

}  // namespace devserver
