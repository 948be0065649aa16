#pragma once

#include <vector>

#include "engine/Ref.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialCharacterSkillController.h"

namespace Glimmets::PvP::Tutorial {

class TutorialAiStateMachine;
class TutorialCharacterStateMachine;
class TutorialCombatController;

// What the bot saw in one look around: every character in its box, in AllPlayers order.
struct TutorialAiCombatState {
    float _strongestHP = 0;
    float _weakestHP = 9999;
    float _closestRange = 9999;
    TutorialCharacterStateMachine* StrongestEnemy = nullptr;
    TutorialCharacterStateMachine* WeakestEnemy = nullptr;
    TutorialCharacterStateMachine* ClosestEnemy = nullptr;
    std::vector<TutorialCharacterStateMachine*> Enemies;

    void AddEnemy(TutorialCharacterStateMachine& enemy, float health, float distance);
};

// The bot's combat: the box look-around over the scene's combat list.
class TutorialAiCombatController : public TutorialCharacterCombatController {
public:
    engine::Ref<TutorialCombatController> _tutorialCombatController;

    // Every other character whose |dx| < x and |dz| < z.
    TutorialAiCombatState GetCloseEnemies(float x, float z) const;
};

class TutorialAiHealthController : public TutorialCharacterHealthController {};

// The bot's three cooldown bars.
class TutorialAiSkillController : public TutorialCharacterSkillController {
public:
    engine::Ref<TutorialAiStateMachine> pvpAIStateMachine;
    std::vector<engine::Ref<engine::Image>> _skillBars;  // basic, primary, secondary
    void SetUI() override;
};

}  // namespace Glimmets::PvP::Tutorial
