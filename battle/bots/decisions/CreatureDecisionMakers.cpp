/*
 * Turns a fight into one of three outcomes: flight below the run-away health, an attack, or a
 * chase into skill range. Combat ends in CombatPositioning when no attack came off, and both
 * variants of that share PositionFor, differing only in the skill order they pass.
 */
#include "battle/bots/decisions/CreatureDecisionMakers.h"

#include <sstream>

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/interfaces/Skill.h"

namespace Glimmets::PvP {
namespace {

// A range as C# writes a float: "6", "1.5".
std::string Decimal(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A missing bot counts as zero health, which leads to flight under any positive run-away health.
float HealthFraction(const PvPAIStateMachine* bot) {
    return bot ? bot->GetHealthPercent() : 0;
}

}  // namespace

void CreatureDecisionMaker::Combat(PvPCharacterStateMachine& target, const PvPAICombatState&) {
    if (HealthFraction(PvPAIStateMachine.Get()) < RunAwayHealth()) {
        RunAway("Esc NoHP");
        return;
    }
    // A negative result means no skill was used, so the bot moves closer instead of standing idle.
    if (IsTimeToAttack() && Attack(_attackingSkillUseOrder, target, _directionalFactor) >= 0)
        return;
    CombatPositioning(target);
}

void CreatureDecisionMaker::CombatPositioning(PvPCharacterStateMachine& enemy) {
    PositionFor(enemy, _attackingSkillUseOrder);
}

void CreatureDecisionMaker::PositionFor(PvPCharacterStateMachine& enemy,
                                        const std::vector<int>& order) {
    Skill* next = SkillAt(NextSkill(order));
    // Without a next skill the range is 0 and the label reads "ComPos-0".
    const float range = next ? next->Range : 0;
    ChaseEnemy(enemy, range, "ComPos-" + Decimal(range));
}

void VolticDecisionMaker::Combat(PvPCharacterStateMachine& target,
                                 const PvPAICombatState& enemies) {
    const float health = HealthFraction(PvPAIStateMachine.Get());
    if (health < RunAwayHealth()) {
        AttackWithSelectedSkill(2, 0, true);
        RunAway("Esc NoHP");
        return;
    }
    auto* closest = enemies.ClosestEnemy.Get();
    // At 0.8 health of its own, the closest enemy must be below 0.65.
    if (IsSkillReady(2) && closest && closest->GetHealthPercent() < health - 0.15f) {
        AttackWithSelectedSkill(2, 0, true);
        return;
    }
    if (IsTimeToAttack() && Attack(_attackingSkillUseOrder, target, _directionalFactor) >= 0)
        return;
    CombatPositioning(target);
}

void VolticDecisionMaker::CombatPositioning(PvPCharacterStateMachine& enemy) {
    PositionFor(enemy, _positioningSkillOrder);
}

}  // namespace Glimmets::PvP
