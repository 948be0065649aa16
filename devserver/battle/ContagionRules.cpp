/*
 * Keeps one role per participant id: Start deals the roles, OnDeath moves a victim one role
 * onward, and Ranks reads the result. Start has to run first, since Ranks looks up each
 * participant with at(), which throws for an unknown id.
 */
#include "devserver/battle/ContagionRules.h"

#include <algorithm>

#include "devserver/battle/Ranking.h"

namespace devserver {

std::vector<Glimmets::Target> ContagionRules::Start(RulesContext& battle) {
    std::vector<int> ids;
    for (const auto& p : battle.participants) {
        ids.push_back(p.Id());
        roles_[p.Id()] = Role::Healthy;
    }
    std::shuffle(ids.begin(), ids.end(), battle.random);
    // With 10 participants and 4 per first sick, 10 / 4 gives 2; with 3 it gives 0, which the
    // clamp lifts to 1. The upper bound leaves one healthy character whenever there are at least
    // two.
    int count = static_cast<int>(ids.size()) / playersPerFirstSick_;
    count = std::clamp(count, 1, std::max(1, static_cast<int>(ids.size()) - 1));
    for (int i = 0; i < count && i < static_cast<int>(ids.size()); ++i) {
        roles_[ids[i]] = Role::Sick;
        firstSick_.push_back({ids[i], 0, false, 0});
    }
    return firstSick_;
}

int ContagionRules::Count(Role role) const {
    return static_cast<int>(std::count_if(roles_.begin(), roles_.end(),
                                          [&](const auto& entry) { return entry.second == role; }));
}

bool ContagionRules::OnDeath(RulesContext&, Participant& victim, Participant*) {
    Role& role = roles_[victim.Id()];
    role = role == Role::Healthy ? Role::Sick : Role::Out;
    return Count(Role::Healthy) == 0 || Count(Role::Sick) == 0;
}

std::vector<int> ContagionRules::Ranks(const std::vector<Participant>& participants) const {
    Role winners = Count(Role::Healthy) > 0 ? Role::Healthy : Role::Sick;
    std::vector<long long> kills;
    for (const auto& p : participants)
        kills.push_back(roles_.at(p.Id()) == winners ? p.kills : -1);
    // The losers' -1 lies below every winner's kill count, so they push no winner down.
    std::vector<int> ranks = PlacementRanks(kills);
    for (std::size_t i = 0; i < participants.size(); ++i)
        if (roles_.at(participants[i].Id()) != winners)
            ranks[i] = -1;
    return ranks;
}

}  // namespace devserver
