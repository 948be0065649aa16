#pragma once

#include "devserver/battle/ModeRules.h"

namespace devserver {

// Two characters; the first to winKills kills, or the one with more when time runs out, wins.
class DuelRules : public ModeRules {
public:
    DuelRules(int roundSeconds, int winKills) : ModeRules(roundSeconds), winKills_(winKills) {}

    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override { return clock_.Over(battle.now); }
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;
    bool WinOrLose() const override { return true; }

private:
    int winKills_;
};

}  // namespace devserver
