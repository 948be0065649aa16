#pragma once

#include <map>

#include "devserver/battle/ModeRules.h"

namespace devserver {

// The first sick characters are the start message's targets. A healthy character that dies
// comes back sick, a sick one that dies is out. When one side is gone, or at the time, the
// side still standing wins (the healthy while any is left); every other character loses (-1).
class ContagionRules : public ModeRules {
public:
    ContagionRules(int roundSeconds, int playersPerFirstSick)
        : ModeRules(roundSeconds), playersPerFirstSick_(playersPerFirstSick) {}

    std::vector<Glimmets::Target> Start(RulesContext& battle) override;
    bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) override;
    bool Tick(RulesContext& battle) override { return clock_.Over(battle.now); }
    std::vector<Glimmets::Target> Targets() const override { return firstSick_; }
    std::vector<int> Ranks(const std::vector<Participant>& participants) const override;

private:
    enum class Role { Healthy, Sick, Out };
    int Count(Role role) const;

    int playersPerFirstSick_;
    std::map<int, Role> roles_;
    std::vector<Glimmets::Target> firstSick_;
};

}  // namespace devserver
