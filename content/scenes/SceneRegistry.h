#pragma once

namespace engine {
class Engine;
}

namespace Glimmets::Content {

// Registers every scene of the game with the engine's scene manager: the initializing scene
// (build index 0), a scene for each other SceneTypes value, the developer's "TestScene" and its
// vision scene.
void RegisterScenes(engine::Engine& engine);

}  // namespace Glimmets::Content
