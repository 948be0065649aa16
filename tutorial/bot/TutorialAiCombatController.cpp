/*
 * Gives the bot its view of the characters around it and fills its cooldown bars. GetCloseEnemies
 * walks the scene's player list, skips the bot itself and passes each character in the box to
 * AddEnemy, which keeps the weakest, strongest and closest as it goes.
 */
#include "tutorial/bot/TutorialAiCombatController.h"

#include <cmath>

#include "engine/math/Vectors.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {

// The first enemy usually takes all three places. Comparisons are strict, so on a tie the earlier
// one stays, and one with 0 health is never the strongest.
void TutorialAiCombatState::AddEnemy(TutorialCharacterStateMachine& enemy, float health,
                                     float distance) {
    if (health < _weakestHP) {
        _weakestHP = health;
        WeakestEnemy = &enemy;
    }
    if (health > _strongestHP) {
        _strongestHP = health;
        StrongestEnemy = &enemy;
    }
    if (distance < _closestRange) {
        _closestRange = distance;
        ClosestEnemy = &enemy;
    }
    Enemies.push_back(&enemy);
}

TutorialAiCombatState TutorialAiCombatController::GetCloseEnemies(float x, float z) const {
    TutorialAiCombatState state;
    if (!_tutorialCombatController)
        return state;
    const engine::Vector3 own = transform().position();
    for (const auto& character : _tutorialCombatController->AllPlayers) {
        if (!character || character->CombatController.Get() == this)
            continue;
        const engine::Vector3 at = character->transform().position();
        // The box ignores height and is not a circle: with 10 by 20, an enemy at 9 and 19 counts
        // although it is about 21 away.
        if (std::abs(at.x - own.x) >= x || std::abs(at.z - own.z) >= z)
            continue;
        auto* combat = character->CombatController.Get();
        auto* health = combat ? combat->CharacterHealthController.Get() : nullptr;
        state.AddEnemy(*character, health ? health->Health : 0.0f, engine::Vec::Distance(at, own));
    }
    return state;
}

void TutorialAiSkillController::SetUI() {
    auto* bot = pvpAIStateMachine.Get();
    auto* creature = bot ? bot->GlimmetController.Get() : nullptr;
    if (!creature)
        return;
    for (std::size_t i = 0; i < _skillBars.size() && i < creature->Skills.size(); ++i) {
        auto* skill = creature->Skills[i].Get();
        if (!_skillBars[i] || !skill)
            continue;
        const float cooldown = skill->CooldownValue();
        // With 1 s left of a 4 s cooldown the bar is at 0.75. A skill without a cooldown shows
        // full, which also avoids dividing by 0.
        _skillBars[i]->SetFillAmount(cooldown > 0 ? 1 - skill->RemainingCooldown / cooldown : 1.0f);
    }
}

}  // namespace Glimmets::PvP::Tutorial
