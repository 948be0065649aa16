#pragma once

#include "devserver/battle/ModeRules.h"

namespace devserver {

// Last one standing: nobody revives; the battle ends with one character left or at the time.
class DeathmatchRules : public ModeRules {
public:
    explicit DeathmatchRules(int roundSeconds) : ModeRules(roundSeconds) {}

    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override { return clock_.Over(battle.now); }
    // The living first, by kills; then the dead, the later death first.
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;

private:
};

}  // namespace devserver
