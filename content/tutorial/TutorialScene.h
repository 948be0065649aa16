#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// The tutorial scene ("PvPTutorial"): its events, the tutorial service and holders, the step
// machine, the arena of maps/tutorial.json, the cameras, the tutorial HUD, the pills, the
// player, the practice dummy and the hidden bot, with the editor values of
// data/TutorialScene.json.
void BuildTutorialScene(engine::Scene& scene);

}  // namespace Glimmets::Content
