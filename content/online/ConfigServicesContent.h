#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// Places the Firebase start-up, the analytics front with its event and both sinks, and the
// creature and game-mode catalogue in the initializing scene, and registers their data assets
// ("GameplayConfiguration", "PvPAllGlimmets", "GameModeData") with the asset catalogue.
void AddOnlineConfigServices(engine::Scene& initializingScene);

}  // namespace Glimmets::Content
