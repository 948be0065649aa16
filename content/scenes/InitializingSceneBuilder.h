#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// The start-up scene: the service locator first, then the foundation's services and events, the
// loading canvas, the popup layer, the start-up camera, the audio mixer, then the online services
// and the battle-server transport.
void BuildInitializingScene(engine::Scene& scene);

}  // namespace Glimmets::Content
