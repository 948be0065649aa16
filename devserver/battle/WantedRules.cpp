/*
 * Keeps the current targets and the set of those that died this round. DrawTargets replaces both,
 * at the start and whenever the clock runs out. Kills pay out at once in OnDeath, while survival
 * pays out in Tick.
 */
#include "devserver/battle/WantedRules.h"

#include <algorithm>

#include "devserver/battle/Ranking.h"

namespace devserver {

// The at calls throw when targetStars lacks either of its two values.
WantedRules::WantedRules(int roundSeconds, const BattleRules& rules)
    : ModeRules(roundSeconds),
      rounds_(rules.rounds),
      lowestStars_(rules.targetStars.at(0)),
      highestStars_(rules.targetStars.at(1)),
      survivalStars_(rules.survivalStars) {}

void WantedRules::DrawTargets(RulesContext& battle) {
    std::vector<int> ids;
    for (const auto& p : battle.participants)
        ids.push_back(p.Id());
    std::shuffle(ids.begin(), ids.end(), battle.random);
    // Taking the front of a shuffled list gives distinct targets. The minimum matters with fewer
    // than two participants, where resize would otherwise add an id of 0.
    ids.resize(std::min<std::size_t>(ids.size(), 2));
    std::uniform_int_distribution<int> stars(lowestStars_, highestStars_);
    targets_.clear();
    for (int id : ids)
        targets_.push_back({id, stars(battle.random), false, 0});
    diedThisRound_.clear();
}

std::vector<Glimmets::Target> WantedRules::Start(RulesContext& battle) {
    DrawTargets(battle);
    return targets_;
}

bool WantedRules::OnDeath(RulesContext&, Participant& victim, Participant* killer) {
    auto target = std::find_if(targets_.begin(), targets_.end(),
                               [&](const Glimmets::Target& t) { return t.id == victim.Id(); });
    if (target == targets_.end())
        return false;
    // Recorded even when there is no killer or the target killed itself, so that the survival
    // stars are lost either way.
    diedThisRound_.insert(victim.Id());
    if (killer && killer != &victim)
        killer->stars += target->stars;
    return false;
}

bool WantedRules::Tick(RulesContext& battle) {
    if (!clock_.Over(battle.now))
        return false;
    // Must come before DrawTargets, which replaces targets_ and clears diedThisRound_.
    for (const auto& target : targets_) {
        Participant* survivor = battle.Find(target.id);
        if (survivor && !diedThisRound_.count(target.id))
            survivor->stars += survivalStars_;
    }
    ++roundsEnded_;
    // The last round also draws and broadcasts new targets before the battle ends.
    DrawTargets(battle);
    Glimmets::WantedTargetCommand next;
    next.targets = targets_;
    next.roundTime = roundSeconds_;
    battle.Broadcast(next);
    clock_.Start(battle.now, roundSeconds_);
    return roundsEnded_ >= rounds_;
}

std::vector<int> WantedRules::Ranks(const std::vector<Participant>& participants) const {
    std::vector<long long> stars;
    for (const auto& p : participants)
        stars.push_back(p.stars);
    return PlacementRanks(stars);
}

}  // namespace devserver
