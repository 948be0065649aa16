/*
 * Picks the next action of a bot in Contagion: evolve first, then flee or keep position between
 * attacks, then fight, else roam. A step that applies ends the decision, so the order is the
 * priority.
 */
#include "battle/bots/decisions/AIDecisionContagionGameMode.h"

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"

namespace Glimmets::PvP {

void AIDecisionContagionGameMode::MakeDecision() {
    if (FrozenUnlessLocalAI(true))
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
    // At 0.5 health a healing bot skips the fight and roams, while one that is not healing still
    // fights.
    if (closest && maker.IsPeaceOver() && (HealthFraction() >= 0.7f || !maker.IsHealing())) {
        maker.Combat(*closest, s);
        return;
    }
    maker.RandomRoam("Roam Ctg");
}

}  // namespace Glimmets::PvP
