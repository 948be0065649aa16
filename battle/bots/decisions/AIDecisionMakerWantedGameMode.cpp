/*
 * Picks one action per call through a chain of early returns, so the order of the tests is the
 * order of priority. Evolving comes first, then flight or roaming for a wanted bot, then waiting
 * for the next attack, then the hunt for the nearest wanted character. What is left falls to the
 * closest enemy. Every test uses the one combat state fetched near the start.
 */
#include "battle/bots/decisions/AIDecisionMakerWantedGameMode.h"

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP {
namespace {

bool IsWanted(const PvPCharacterStateMachine& character) {
    return character.CombatController && character.CombatController->IsWantedCharacter;
}

// The nearest of the list; of equal distances the later one.
PvPCharacterStateMachine* Nearest(const std::vector<engine::Ref<PvPCharacterStateMachine>>& list,
                                  const engine::Vector3& from) {
    PvPCharacterStateMachine* nearest = nullptr;
    // Candidates farther than 9999 are never picked; an empty list gives null.
    float best = 9999;
    for (const auto& candidate : list) {
        if (!candidate)
            continue;
        const float distance = engine::Vec::Distance(from, candidate->transform().position());
        if (distance <= best) {
            best = distance;
            nearest = candidate.Get();
        }
    }
    return nearest;
}

}  // namespace

void AIDecisionMakerWantedGameMode::MakeDecision() {
    if (FrozenUnlessLocalAI(true) || PvPAIStateMachine->IsDead)
        return;
    auto& maker = *AIDecisionMaker;
    auto& bot = *PvPAIStateMachine;
    const PvPAICombatState s = maker.GetCombatState();
    if (maker.TryEvolve())
        return;
    if (IsWanted(bot)) {
        if (s.HasEnemies())
            maker.RunAway("EscWanted");
        else
            maker.RandomRoam("Roam-wanted");
        return;
    }
    auto* closest = s.ClosestEnemy.Get();
    if (s.HasEnemies() && !maker.IsTimeToAttack()) {
        // The bot positions against the closest enemy here, even when the wanted one is somebody
        // else.
        if (!s.WantedEnemies.empty() && closest)
            maker.CombatPositioning(*closest);
        else
            maker.RandomRoam("Roam-wanted2");
        return;
    }
    auto* wanted = Nearest(s.WantedEnemies, bot.transform().position());
    // A healing bot hunts only from 0.7 health upward. At 0.6 and healing it falls through to the
    // closest enemy below.
    if (wanted && maker.IsPeaceOver() && (HealthFraction() >= 0.7f || !maker.IsHealing())) {
        maker.Combat(*wanted, s);
        return;
    }
    if (!closest) {
        maker.RandomRoam("Roam-Wanted");
        return;
    }
    if (closest->GetHealthPercent() <= 0.2f)
        maker.Combat(*closest, s);
    else
        maker.CombatPositioning(*closest);
}

}  // namespace Glimmets::PvP
