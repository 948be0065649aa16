#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// The name of the developer's test scene, which no scene request names.
inline constexpr const char* kTestScene = "TestScene";
// The catalogue key of the learning-bot template: the bot template with a self-play agent.
inline constexpr const char* kLearningBotTemplate = "PvPLearningBot";

// The developer's test scene: the battle scene's services, HUD and camera rig without its map
// creator (no start message comes), the learning-bot template on the roster, and the test
// controller with its settings panel (socket-drop and restart buttons), score label and chat
// panel, with the editor values of data/TestScene.json.
void BuildTestScene(engine::Scene& scene);

}  // namespace Glimmets::Content
