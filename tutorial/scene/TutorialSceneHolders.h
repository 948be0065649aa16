#pragma once

#include <vector>

#include "battle/arena/MapBase.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterStateMachine;
class TutorialCollectable;

// The tutorial scene's plain holders, set in the scene.

// The characters in the fight: the player from the first frame, the bot from the bot fight.
class TutorialCombatController : public engine::Behaviour {
public:
    std::vector<engine::Ref<TutorialCharacterStateMachine>> AllPlayers;
};

// The map the bot reads its size and death zone from.
class TutorialMapCreator : public engine::Behaviour {
public:
    engine::Ref<MapBase> CurrentMap;
};

// The pills of the move step.
class TutorialCollectableController : public engine::Behaviour {
public:
    std::vector<engine::Ref<TutorialCollectable>> Collectables;
    // Every pill found in the scene.
    void GetCollectables();
};

// The four hint objects the steps show and hide.
class TutorialAssistantController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MoveAssist;
    engine::Ref<engine::GameObject> BasicAttackAssist;
    engine::Ref<engine::GameObject> PrimarySkillAssist;
    engine::Ref<engine::GameObject> SecondarySkillAssist;
};

}  // namespace Glimmets::PvP::Tutorial
