#pragma once

#include <array>

#include "devserver/battle/ModeRules.h"

namespace devserver {

// A kill race between teams 1 and 2: every death scores for the other team; the first team to
// winKills, or the team with more at the time, wins.
class ShootoutRules : public ModeRules {
public:
    ShootoutRules(int roundSeconds, int winKills) : ModeRules(roundSeconds), winKills_(winKills) {}

    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override { return clock_.Over(battle.now); }
    std::pair<int, int> TeamKills() const override { return {kills_[1], kills_[2]}; }
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;
    bool WinOrLose() const override { return true; }

private:
    int winKills_;
    std::array<int, 3> kills_{};  // by team 1 and 2
};

}  // namespace devserver
