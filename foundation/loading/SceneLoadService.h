#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/services/Service.h"

namespace engine {
class Scene;
}

namespace Glimmets {

class AssetLoaderService;
class LoadedSceneIsReadyEvent;
class LoadSceneEvent;
class LoadingService;

// Loads and unloads scenes for scene requests, the only component that does.
class SceneLoadService : public ServiceT<SceneLoadService> {
public:
    void Init() override;
    void Begin() override;
    void Dispose() override;
    // Its request routine stops with it; a later request starts a new one.
    void OnDisable() override;

    void LoadScene(SceneLoadEventData data);
    void LoadSceneSync(const SceneLoadEventData& data);
    // Requests through the loading screen run one after another, in the order they came.
    void LoadSceneAsync(SceneLoadEventData data);
    engine::Scene* CheckSceneIsLoaded(SceneTypes type) const;
    engine::Routine KillAllButInitializing();

private:
    engine::Routine ProcessRequests();
    engine::Routine Unload(engine::Scene* scene);

    LoadingService* loadingService_ = nullptr;
    LoadedSceneIsReadyEvent* loadedSceneIsReadyEvent_ = nullptr;
    AssetLoaderService* assetLoaderService_ = nullptr;
    LoadSceneEvent* loadSceneEvent_ = nullptr;
    std::deque<SceneLoadEventData> requests_;
    bool processing_ = false;
};

}  // namespace Glimmets
