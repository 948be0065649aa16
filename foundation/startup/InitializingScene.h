#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace Glimmets {

class ServiceLocator;

// Drives the start-up scene: frame rate and orientation, and the two-phase start of the
// services at start-up and after every later scene load.
class InitializingScene : public engine::Behaviour {
public:
    static InitializingScene* Instance() { return instance_; }

    // The start-up camera; the loading screen switches it.
    engine::Ref<engine::Camera> Camera;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene);

    static inline InitializingScene* instance_ = nullptr;
    ServiceLocator* _serviceLocator = nullptr;
    engine::ListenerToken sceneLoadedToken_ = 0;
};

}  // namespace Glimmets
