/*
 * Start ties the button to RestartScene, which clears out the running scenes and loads the active
 * one by name; with no active scene it changes nothing.
 */
#include "devtools/debug/SceneRestartButton.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Glimmets::PvP {

void SceneRestartButton::Start() {
    if (_restartSceneButton)
        _restartSceneButton->onClick.AddListener([this] { RestartScene(); }, this);
}

void SceneRestartButton::OnDisable() {
    if (_restartSceneButton)
        _restartSceneButton->onClick.RemoveAllListeners();
}

void SceneRestartButton::RestartScene() {
    auto& scenes = engine::Engine::Current().scenes();
    engine::Scene* active = scenes.GetActiveScene();
    if (!active)
        return;
    // The name is copied because the scene it belongs to is unloaded before the load.
    const std::string name = active->name();
    // Tweens go first so that none keeps driving objects of an unloading scene.
    engine::Tweens::KillAll();
    for (engine::Scene* scene : scenes.LoadedScenes())
        scenes.UnloadSceneAsync(*scene);
    scenes.LoadScene(name);
}

}  // namespace Glimmets::PvP
