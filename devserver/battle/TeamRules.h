#pragma once

#include <array>

#include "devserver/battle/ModeRules.h"

namespace devserver {

// Rounds between teams 1 and 2: a round ends when one team is all dead (the other wins it) or at
// its time (more living characters win it, a tie wins nothing), with "nr". The battle ends when
// a team has winRounds round wins or after maxRounds; otherwise the next round starts after
// breakSeconds with everyone alive again.
class TeamRules : public ModeRules {
public:
    TeamRules(int roundSeconds, const BattleRules& rules)
        : ModeRules(roundSeconds),
          winRounds_(rules.winRounds),
          maxRounds_(rules.maxRounds),
          breakSeconds_(rules.roundBreakSeconds) {}

    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override;
    int Stars(const Participant& participant) const override { return wins_[participant.Team()]; }
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;
    bool WinOrLose() const override { return true; }

private:
    int Alive(const RulesContext& battle, int team) const;
    bool EndRound(RulesContext& battle, int winningTeam);

    int winRounds_;
    int maxRounds_;
    double breakSeconds_;
    std::array<int, 3> wins_{};  // by team 1 and 2
    int roundsPlayed_ = 0;
    bool playing_ = true;
    SteadyClock::time_point breakEndsAt_{};
};

}  // namespace devserver
