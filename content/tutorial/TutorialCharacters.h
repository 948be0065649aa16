#pragma once

#include "content/creatures/CreatureTemplateData.h"
#include "content/tutorial/TutorialSceneData.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"

namespace engine {
class Scene;
}

namespace Glimmets::PvP::Tutorial {
class PractiseDummyStateMachine;
class TutorialAiStateMachine;
class TutorialCombatController;
class TutorialControllerService;
class TutorialPlayerStateMachine;
}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets::Content {

// What the tutorial's characters are built from: the scene data, the creature's record and
// forms, and whether its skills start with the automatic use locked (the player's do until
// their steps come).
struct TutorialCreature {
    const TutorialSceneData& scene;
    const CreatureTemplateData& forms;
    const PvPGlimmetPersistentData& persistentData;
    bool autoUseLock = false;
};

// The player's glimmet ("Player" layer and tag) with the tutorial kit on every form.
PvP::Tutorial::TutorialPlayerStateMachine& BuildTutorialPlayer(
    engine::Scene& scene, const TutorialCreature& creature,
    PvP::Tutorial::TutorialControllerService& service);
// The bot ("Enemy" layer), hidden until the bot fight, with the ZovezoDuve brain.
PvP::Tutorial::TutorialAiStateMachine& BuildTutorialBot(
    engine::Scene& scene, const TutorialCreature& creature,
    PvP::Tutorial::TutorialControllerService& service,
    PvP::Tutorial::TutorialCombatController& combatList);
// The practice dummy ("Enemy" layer), with its hit clip.
PvP::Tutorial::PractiseDummyStateMachine& BuildPractiseDummy(
    engine::Scene& scene, const TutorialCharacterData& data,
    PvP::Tutorial::TutorialControllerService& service);

}  // namespace Glimmets::Content
