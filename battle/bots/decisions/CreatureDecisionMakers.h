#pragma once

#include <vector>

#include "battle/bots/decisions/AIDecisionMaker.h"

namespace Glimmets::PvP {

// The creatures' common fight: flee when hurt, else attack with the first skill of the order
// that is ready and reaches, else get within the range of the next skill. A creature sets only
// its order (and may change the other preferences in its tuning).
class CreatureDecisionMaker : public AIDecisionMaker {
public:
    std::vector<int> _attackingSkillUseOrder{0, 1, 2};
    float _directionalFactor = 5;

    void Combat(PvPCharacterStateMachine& target, const PvPAICombatState& enemies) override;
    void CombatPositioning(PvPCharacterStateMachine& enemy) override;

protected:
    // Chases the enemy to the range of the next skill of the order.
    void PositionFor(PvPCharacterStateMachine& enemy, const std::vector<int>& order);
};

// The creatures whose only own trait is their order.
template <int... Order>
class OrderedDecisionMaker : public CreatureDecisionMaker {
public:
    OrderedDecisionMaker() { _attackingSkillUseOrder = {Order...}; }
};

class BuboDecisionMaker : public OrderedDecisionMaker<2, 1, 0> {};
class DovaDariDecisionMaker : public OrderedDecisionMaker<2, 1, 0> {};
class CrocoDecisionMaker : public OrderedDecisionMaker<2, 1, 0> {};
class FoxieDecisionMaker : public OrderedDecisionMaker<1, 2, 0> {};
class ZovezoDuveDecisionMaker : public OrderedDecisionMaker<0, 1, 2> {};
class ShredDecisionMaker : public OrderedDecisionMaker<0, 2, 1> {};
class VenomeonDecisionMaker : public OrderedDecisionMaker<2, 1, 0> {};

// Voltic: its third skill (the speed-up) when fleeing or when the closest enemy is clearly
// weaker; it positions for its basic skill.
class VolticDecisionMaker : public CreatureDecisionMaker {
public:
    VolticDecisionMaker() { _attackingSkillUseOrder = {1, 0}; }

    std::vector<int> _positioningSkillOrder{0};

    void Combat(PvPCharacterStateMachine& target, const PvPAICombatState& enemies) override;
    void CombatPositioning(PvPCharacterStateMachine& enemy) override;
};

}  // namespace Glimmets::PvP
