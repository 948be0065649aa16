#pragma once

#include <map>

#include "devserver/battle/ModeRules.h"

namespace devserver {

// The target case is one of the map's cases. Its breaker ("tt") carries the treasure, a
// carrier's killer takes it over, and the carrier earns a star per second ("tb", sent by every
// client and counted once a second). Ranked by stars (bounty) at the time.
class TreasureHuntRules : public ModeRules {
public:
    TreasureHuntRules(int roundSeconds, int treasureCases)
        : ModeRules(roundSeconds), treasureCases_(treasureCases) {}

    std::vector<Glimmets::Target> Start(RulesContext& battle) override;
    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override { return clock_.Over(battle.now); }
    void OnTreasureTaken(RulesContext& battle, int userId) override;
    void OnTreasureScore(RulesContext& battle, int userId) override;
    std::vector<Glimmets::Target> Targets() const override;
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;

private:
    int treasureCases_;
    int targetCase_ = 0;
    bool taken_ = false;
    int carrier_ = 0;
    std::map<int, SteadyClock::time_point> lastStar_;
};

}  // namespace devserver
