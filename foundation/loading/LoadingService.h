#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/loading/LoadingCanvas.h"
#include "foundation/loading/RandomHintManager.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/services/Service.h"

namespace engine {
class Scene;
}

namespace Glimmets {

class AssetLoaderService;
class LoadedSceneIsReadyEvent;

// The splash at start-up and the loading screen that scene requests go through.
class LoadingService : public ServiceT<LoadingService> {
public:
    engine::Ref<LoadingCanvas> loadingCanvas;
    engine::Ref<engine::GameObject> splashPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::Image> loadingFiller;
    engine::Ref<engine::AnimationPlayer> splashAnimation;
    std::string splashClip;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<RandomHintManager> randomHintManager;

    // Minimum time the loading screen stays up, in unscaled seconds.
    static constexpr float kMinimumLoadingSeconds = 2.0f;

    void Init() override;
    void Begin() override;

    void ShowSplash();
    void ShowLoading();
    // Loads a scene that is not loaded yet through the screen; done runs when the request is over.
    engine::Routine StartSceneLoadWithOperation(SceneLoadEventData data,
                                                std::function<void()> done);
    // Completes a load and closes the screen; done runs when the request is over.
    engine::Routine FinishLoading(engine::Scene* scene,
                                  std::shared_ptr<engine::AsyncOperation> operation,
                                  std::function<void()> callback, std::function<void()> done);
    void PlayLoadingAnim();
    void DisableSplashScreen();

    bool isLoadingActive = false;
    bool isLoadingReady = false;

private:
    void OnLoadingComplete(engine::Scene* scene, std::shared_ptr<engine::AsyncOperation> operation,
                           const std::function<void()>& done);
    void SceneSwapWithOperationFinal(engine::Scene* scene);
    void SetStartupCamera(bool enabled);
    void SetFill(float amount);

    engine::Ref<LoadedSceneIsReadyEvent> loadedSceneIsReadyEvent_;
    engine::Ref<AssetLoaderService> assetLoaderService_;
};

}  // namespace Glimmets
