#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// The battle-server transport and its events.
void AddTransport(engine::Scene& initializingScene);

}  // namespace Glimmets::Content
