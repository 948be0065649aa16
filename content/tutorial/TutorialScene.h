#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::PvP::Tutorial {
class TutorialControllerService;
class TutorialPlayerStateMachine;
}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets::Content {

// The tutorial scene ("PvPTutorial"): its events, the tutorial service and holders, the step
// machine, the arena of maps/tutorial.json, the cameras, the tutorial HUD, the pills, the
// player, the practice dummy and the hidden bot, with the editor values of
// data/TutorialScene.json.
void BuildTutorialScene(engine::Scene& scene);

// A tutorial player with DovaDari's tutorial kit, from data/TutorialDovaDari.json, its skills
// not yet initialised; no scene places it. Null (logged) without the creature's data.
PvP::Tutorial::TutorialPlayerStateMachine* BuildTutorialDovaDari(
    engine::Scene& scene, PvP::Tutorial::TutorialControllerService& service);
// The same with Videv's tutorial kit, from data/TutorialVidev.json.
PvP::Tutorial::TutorialPlayerStateMachine* BuildTutorialVidev(
    engine::Scene& scene, PvP::Tutorial::TutorialControllerService& service);

}  // namespace Glimmets::Content
