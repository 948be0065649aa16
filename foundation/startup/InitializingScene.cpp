/*
 * Awake subscribes to scene loads and prepares the preferences; Start sets the frame rate and
 * rotation rules and resolves the services. OnSceneLoaded resolves them again when another scene
 * arrives. The subscription ends in OnDisable, while the static instance lasts until OnDestroy.
 */
#include "foundation/startup/InitializingScene.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/device/Orientation.h"
#include "engine/tween/Tweens.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {

void InitializingScene::Awake() {
    instance_ = this;
    _serviceLocator = ServiceLocator::Instance();
    sceneLoadedToken_ = engine::Engine::Current().scenes().sceneLoaded.Add(
        [this](engine::Scene& scene) { OnSceneLoaded(scene); }, this);
    engine::Device::SetHapticsEnabled(true);
    PvP::PrefCacheSystem::PrefDataUtility::Initialize();
}

void InitializingScene::Start() {
    engine::Application::SetTargetFrameRate(60);
    if (_serviceLocator)
        _serviceLocator->Resolve();
    using engine::Orientation;
    using engine::ScreenOrientation;
    Orientation::SetAutorotateTo(ScreenOrientation::LandscapeLeft, true);
    Orientation::SetAutorotateTo(ScreenOrientation::LandscapeRight, true);
    Orientation::SetAutorotateTo(ScreenOrientation::Portrait, false);
    Orientation::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false);
    Orientation::SetMode(ScreenOrientation::AutoRotation);
}

void InitializingScene::OnSceneLoaded(engine::Scene& scene) {
    // The start-up scene is skipped because Start resolves the services for it.
    if (scene.name() == "InitializingScene" || !_serviceLocator)
        return;
    _serviceLocator->Resolve();
}

void InitializingScene::OnDisable() {
    // The listener captures this, so it must not outlive the object.
    engine::Engine::Current().scenes().sceneLoaded.Remove(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
}

void InitializingScene::OnDestroy() {
    engine::Tweens::KillAll(false);
    // A newer instance may have replaced the pointer in its own Awake, and that one must stay.
    if (instance_ == this)
        instance_ = nullptr;
}

}  // namespace Glimmets
