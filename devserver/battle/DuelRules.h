#pragma once

#include "devserver/battle/ModeRules.h"

namespace devserver {

// Two characters; the first to winKills kills, or the one with more when time runs out, wins.
class DuelRules : public ModeRules {
public:
    DuelRules(int roundSeconds, int winKills) : roundSeconds_(roundSeconds), winKills_(winKills) {}

    std::vector<Glimmets::Target> Start(RulesContext& battle) override;
    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override { return clock_.Over(battle.now); }
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;
    bool WinOrLose() const override { return true; }

private:
    int roundSeconds_;
    int winKills_;
    RoundClock clock_;
};

}  // namespace devserver
