/*
 * Tracks one treasure through carrier_, which is 0 while nobody holds it. The first valid take
 * sets it, OnDeath passes it on, and only the current carrier's score messages add to the bounty
 * that Ranks orders by.
 */
#include "devserver/battle/TreasureHuntRules.h"

#include "devserver/battle/Ranking.h"

namespace devserver {
namespace {

// Every client sends "tb" once a second; one of them per second counts.
constexpr double kStarSeconds = 0.9;

}  // namespace

std::vector<Glimmets::Target> TreasureHuntRules::Start(RulesContext& battle) {
    // Both bounds are inclusive, hence the minus one; there must be at least one case for the
    // range to be valid.
    targetCase_ = std::uniform_int_distribution<int>(0, treasureCases_ - 1)(battle.random);
    return Targets();
}

void TreasureHuntRules::OnTreasureTaken(RulesContext& battle, int userId) {
    Participant* breaker = battle.Find(userId);
    if (taken_ || !breaker)
        return;
    taken_ = true;
    carrier_ = userId;
}

void TreasureHuntRules::OnTreasureScore(RulesContext& battle, int userId) {
    Participant* carrier = battle.Find(userId);
    if (userId != carrier_ || !carrier)
        return;
    auto last = lastStar_.find(userId);
    // Refused messages leave the time unchanged: of those at 0, 0.3 and 1.0 s, the first and last
    // count.
    if (last != lastStar_.end() && SecondsBetween(last->second, battle.now) < kStarSeconds)
        return;
    ++carrier->bounty;
    lastStar_[userId] = battle.now;
}

bool TreasureHuntRules::OnDeath(RulesContext& battle, Participant& victim, Participant* killer) {
    if (victim.Id() != carrier_)
        return false;
    carrier_ = 0;
    if (killer && killer != &victim && !killer->dead) {
        carrier_ = killer->Id();
        return false;
    }
    // Without a living killer other than the victim, the first living participant in list order
    // takes over. The victim must already be marked dead, or it could be picked again.
    for (const auto& p : battle.participants) {
        if (!p.dead) {
            carrier_ = p.Id();
            break;
        }
    }
    return false;
}

std::vector<Glimmets::Target> TreasureHuntRules::Targets() const {
    return {{targetCase_, 0, false, carrier_}};
}

std::vector<int> TreasureHuntRules::Ranks(const std::vector<Participant>& participants) const {
    std::vector<long long> stars;
    for (const auto& p : participants)
        stars.push_back(p.bounty);
    return PlacementRanks(stars);
}

}  // namespace devserver
