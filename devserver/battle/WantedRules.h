#pragma once

#include <set>

#include "devserver/battle/ModeRules.h"

namespace devserver {

// Rounds with two targets each: killing a target earns its stars, a target alive at its
// round's end earns survivalStars; a "target" message ends each round and names new targets.
class WantedRules : public ModeRules {
public:
    WantedRules(int roundSeconds, const BattleRules& rules);

    std::vector<Glimmets::Target> Start(RulesContext& battle) override;
    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override;
    std::vector<Glimmets::Target> Targets() const override { return targets_; }
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;

private:
    void DrawTargets(RulesContext& battle);

    int rounds_;
    int lowestStars_;
    int highestStars_;
    int survivalStars_;
    int roundsEnded_ = 0;
    std::vector<Glimmets::Target> targets_;
    std::set<int> diedThisRound_;
};

}  // namespace devserver
