#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// The lobby scene "PvP_Base": its service first, the camera rig with the five screen cameras,
// the backdrops, the lobby models' row, the controllers and every screen's canvas.
void BuildBaseScene(engine::Scene& scene);

}  // namespace Glimmets::Content
