#pragma once

#include "engine/Ref.h"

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

    engine::Ref<LoadingService> loadingService_;
    engine::Ref<LoadedSceneIsReadyEvent> loadedSceneIsReadyEvent_;
    engine::Ref<AssetLoaderService> assetLoaderService_;
    engine::Ref<LoadSceneEvent> loadSceneEvent_;
    std::deque<SceneLoadEventData> requests_;
    bool processing_ = false;
};

}  // namespace Glimmets
