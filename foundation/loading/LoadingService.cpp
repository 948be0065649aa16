/*
 * Runs the splash and loading screens around asynchronous scene loads. Begin shows the splash,
 * whose end starts the sign-in. A load shows the screen, waits out its minimum time and holds
 * scene activation while progress drives the bar. FinishLoading then runs the caller's callback
 * and fills the bar, OnLoadingComplete releases activation, and the operation's completion handler
 * closes the screen. isLoadingActive tells whether a screen is up, and isLoadingReady whether its
 * minimum time has passed.
 */
#include "foundation/loading/LoadingService.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/routine/FrameWait.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/SignInStarter.h"
#include "foundation/startup/AssetLoaderService.h"
#include "foundation/startup/InitializingScene.h"

namespace Glimmets {

void LoadingService::Init() {
    loadedSceneIsReadyEvent_ = serviceLocator()->Get<LoadedSceneIsReadyEvent>();
    assetLoaderService_ = serviceLocator()->Get<AssetLoaderService>();
    SetDependencies({assetLoaderService_.Get()});
}

void LoadingService::Begin() {
    ShowSplash();
    SetReady();
}

void LoadingService::ShowSplash() {
    if (loadingCanvas)
        loadingCanvas->Show();
    if (splashPanel)
        splashPanel->SetActive(true);
    // Captures nothing and looks the service up when it runs. A missing locator, a missing service
    // and one of the wrong type all end in the same logged error.
    auto startSignIn = [] {
        engine::Log::Info("Splash ended");
        ServiceLocator* locator = ServiceLocator::Instance();
        auto* starter =
            locator ? dynamic_cast<SignInStarter*>(locator->Find("LocalUserAuthService")) : nullptr;
        if (!starter) {
            engine::Log::Error("LocalUserAuthService is not registered: the sign-in cannot start");
            return;
        }
        starter->CheckUserDataExist();
    };
    // Without an animation there is no end event to wait for, so the sign-in starts at once.
    if (!splashAnimation) {
        engine::Log::Error("Splash animation is missing");
        startSignIn();
        return;
    }
    engine::Log::Info("Showing splash");
    auto state = splashAnimation->Play(splashClip);
    state.AddEvent(*this, 1.0f, startSignIn);
}

void LoadingService::SetFill(float amount) {
    if (loadingFiller)
        loadingFiller->SetFillAmount(amount);
}

void LoadingService::SetStartupCamera(bool enabled) {
    InitializingScene* startup = InitializingScene::Instance();
    if (startup && startup->Camera)
        startup->Camera->SetEnabled(enabled);
}

void LoadingService::ShowLoading() {
    isLoadingReady = false;
    if (isLoadingActive)
        return;
    auto& scenes = engine::Engine::Current().scenes();
    if (engine::Scene* initializing = scenes.GetSceneByName("InitializingScene"))
        scenes.SetActiveScene(*initializing);
    isLoadingActive = true;
    if (randomHintManager)
        randomHintManager->SetText();
    if (splashPanel)
        splashPanel->SetActive(false);
    if (loadingCanvas)
        loadingCanvas->Show();
    // Empties the bar, which may still be full from an earlier load.
    SetFill(0);
    if (loadingScreen)
        loadingScreen->SetActive(true);
    SetStartupCamera(false);
    if (loadingPanel)
        loadingPanel->SetActive(true);
    // The loading screen's timers belong to the start-up scene: a battle scene loading under
    // the screen kills every other tween.
    engine::Tweens::DelayedCall(
        *this, kMinimumLoadingSeconds, [this] { isLoadingReady = true; }, true)
        .SetKillAllExempt();
}

engine::Routine LoadingService::StartSceneLoadWithOperation(SceneLoadEventData data,
                                                            std::function<void()> done) {
    ShowLoading();
    // The load itself starts only after the minimum time, so even a quick load keeps the screen up
    // that long.
    co_await engine::WaitUntil([this] { return isLoadingReady; });

    auto& scenes = engine::Engine::Current().scenes();
    std::string name = SceneName(data.type);
    auto operation = scenes.LoadSceneAsync(name);
    engine::Scene* scene = scenes.GetSceneByName(name);
    if (operation->failed() || !scene) {
        // The engine has logged the load error; close the screen rather than hold it for ever.
        isLoadingActive = false;
        if (loadingPanel)
            loadingPanel->SetActive(false);
        if (loadingCanvas)
            loadingCanvas->Hide();
        if (done)
            done();
        co_return;
    }
    // The load can outlast this service; the handler checks the reference and does nothing once
    // the service is gone.
    engine::Ref<LoadingService> self(this);
    operation->OnCompleted([self, scene](engine::AsyncOperation&) {
        if (self)
            self->SceneSwapWithOperationFinal(scene);
    });
    // Holds the loaded scene back until OnLoadingComplete allows it, after the bar has filled.
    operation->allowSceneActivation = false;

    // The loop keeps polling while FinishLoading runs; this flag keeps it from being started again
    // on each pass.
    bool finishing = false;
    while (true) {
        if (operation->isDone()) {
            scenes.SetActiveScene(*scene);
            break;
        }
        co_await engine::Delay(100);
        // Below 0.9 the bar mirrors progress, so 0.45 fills it to 45%. From 0.9 on, only the tween
        // in FinishLoading moves it.
        if (operation->progress() < 0.9f) {
            SetFill(operation->progress());
        } else if (!finishing) {
            finishing = true;
            // done is passed as null because this routine calls it itself after the loop.
            StartRoutine(FinishLoading(scene, operation, data.callback, nullptr));
        }
    }
    if (done)
        done();
}

engine::Routine LoadingService::FinishLoading(engine::Scene* scene,
                                              std::shared_ptr<engine::AsyncOperation> operation,
                                              std::function<void()> callback,
                                              std::function<void()> done) {
    if (!isLoadingActive)
        ShowLoading();
    co_await engine::WaitUntil([this] { return isLoadingReady; });
    // Runs while activation is still held and before the bar starts its last stretch.
    if (callback)
        callback();
    // Starts from the bar's current fill and ends at full. Without a filler the getter gives 0 and
    // SetFill does nothing, yet the tween still runs, so completion doesn't depend on the image.
    // It must survive a kill of all tweens, or activation would never be released.
    engine::Tweens::To<float>(
        *this, [this] { return loadingFiller ? loadingFiller->fillAmount() : 0.0f; },
        [this](float v) { SetFill(v); }, 1.0f, 0.5f)
        .OnComplete([this, scene, operation, done] { OnLoadingComplete(scene, operation, done); })
        .SetKillAllExempt();
}

void LoadingService::OnLoadingComplete(engine::Scene* scene,
                                       std::shared_ptr<engine::AsyncOperation> operation,
                                       const std::function<void()>& done) {
    isLoadingActive = false;
    // With an operation the scene isn't active yet: listeners are told, activation is released,
    // and closing the screen is left to SceneSwapWithOperationFinal. Setting the active scene here
    // would be too early.
    if (operation) {
        if (loadedSceneIsReadyEvent_)
            loadedSceneIsReadyEvent_->Fire(scene);
        operation->allowSceneActivation = true;
        return;
    }
    // Without an operation nothing completes later, so the scene is made active and the screen
    // closed here, before listeners and done run.
    engine::Engine::Current().scenes().SetActiveScene(*scene);
    if (loadingPanel)
        loadingPanel->SetActive(false);
    if (loadingCanvas)
        loadingCanvas->Hide();
    // The start-up camera, switched off by ShowLoading, comes back only for the scene with build
    // index 0.
    if (scene->buildIndex() == 0)
        SetStartupCamera(true);
    if (loadedSceneIsReadyEvent_)
        loadedSceneIsReadyEvent_->Fire(scene);
    if (done)
        done();
}

// Called when the operation completes. The screen is closed and isLoadingActive cleared before the
// event fires, so a listener can begin another load.
void LoadingService::SceneSwapWithOperationFinal(engine::Scene* scene) {
    if (loadingPanel)
        loadingPanel->SetActive(false);
    if (loadingCanvas)
        loadingCanvas->Hide();
    isLoadingActive = false;
    SetStartupCamera(false);
    if (loadedSceneIsReadyEvent_)
        loadedSceneIsReadyEvent_->Fire(scene);
}

// Shows only the two objects; the canvas, the bar and the loading flags stay as they are.
void LoadingService::PlayLoadingAnim() {
    if (loadingPanel)
        loadingPanel->SetActive(true);
    if (loadingScreen)
        loadingScreen->SetActive(true);
}

void LoadingService::DisableSplashScreen() {
    if (splashPanel)
        splashPanel->SetActive(false);
}

}  // namespace Glimmets
