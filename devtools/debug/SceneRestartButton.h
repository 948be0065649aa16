#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace Glimmets::PvP {

// Restarts the active scene as the only loaded scene. Disabling it removes every click listener
// of its button. Main thread only.
class SceneRestartButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _restartSceneButton;

    void Start() override;
    void OnDisable() override;
    // Kills every tween, unloads every loaded scene and loads the active one again.
    void RestartScene();
};

}  // namespace Glimmets::PvP
