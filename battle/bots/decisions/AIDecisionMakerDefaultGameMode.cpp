/*
 * Runs one decision as a fixed priority: evolve, keep distance or flee while an attack is not yet
 * due, break an object, fight, flee, roam. The first step that applies ends the decision.
 */
#include "battle/bots/decisions/AIDecisionMakerDefaultGameMode.h"

#include "battle/arena/MapObject.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"

namespace Glimmets::PvP {

void AIDecisionMakerDefaultGameMode::MakeDecision() {
    // The freeze check comes first because it also proves that bot and maker exist before they are
    // dereferenced.
    if (FrozenUnlessLocalAI(false) || PvPAIStateMachine->IsDead)
        return;
    auto& maker = *AIDecisionMaker;
    const PvPAICombatState s = maker.GetCombatState();
    if (maker.TryEvolve())
        return;
    auto* closest = s.ClosestEnemy.Get();
    if (s.HasEnemies() && !maker.IsTimeToAttack()) {
        if (ShouldFlee())
            maker.RunAway("Esc NoAtt");
        else if (closest)
            maker.CombatPositioning(*closest);
        return;
    }
    if (auto* item = s.ClosestCollectable.Get()) {
        if (maker.AttackToPosition({2, 1, 0}, item->transform()) < 0)
            maker.AttackToItem(item->transform());
        return;
    }
    if (closest && maker.IsPeaceOver()) {
        if (HealthFraction() < 0.7f && maker.IsHealing())
            maker.RunAway("Esc Heal");
        else
            maker.Combat(*closest, s);
        return;
    }
    // With a closest enemy, this is reached only while the peace still holds.
    if (ShouldFlee() && s.HasEnemies()) {
        maker.RunAway("Esc NoHP");
        return;
    }
    maker.RandomRoam("Roam Normal");
}

}  // namespace Glimmets::PvP
