/*
 * Turns scene requests into loads and unloads, either at once or through the loading screen.
 * Requests for the screen wait in a queue that one routine drains in order. That routine first
 * unloads what the request's action asks for, then hands the load to the loading service and waits
 * for its finished signal before it takes the next request.
 */
#include "foundation/loading/SceneLoadService.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/routine/FrameWait.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/loading/LoadingService.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/startup/AssetLoaderService.h"

namespace Glimmets {
namespace {
constexpr const char* kInitializingScene = "InitializingScene";

engine::SceneManager& Scenes() {
    return engine::Engine::Current().scenes();
}
}  // namespace

void SceneLoadService::Init() {
    loadingService_ = serviceLocator()->Get<LoadingService>();
    loadedSceneIsReadyEvent_ = serviceLocator()->Get<LoadedSceneIsReadyEvent>();
    assetLoaderService_ = serviceLocator()->Get<AssetLoaderService>();
    loadSceneEvent_ = serviceLocator()->Get<LoadSceneEvent>();
    SetDependencies({loadingService_.Get(), assetLoaderService_.Get()});
}

void SceneLoadService::Begin() {
    SetReady();
    if (loadSceneEvent_)
        loadSceneEvent_->Subscribe(this, &SceneLoadService::LoadScene);
}

void SceneLoadService::Dispose() {
    if (loadSceneEvent_)
        loadSceneEvent_->UnSubscribe(this, &SceneLoadService::LoadScene);
}

void SceneLoadService::OnDisable() {
    // Left true, the flag would make LoadSceneAsync queue later requests without starting a
    // routine for them. Requests still in the queue stay there and run first once the next one
    // arrives.
    processing_ = false;
}

void SceneLoadService::LoadScene(SceneLoadEventData data) {
    if (data.type == SceneTypes::InitializingScene)
        return;
    engine::Log::Info("Scene request: " + SceneName(data.type) +
                      (data.skipLoadingScene ? " (without the loading screen)" : ""));
    if (data.skipLoadingScene)
        LoadSceneSync(data);
    else
        LoadSceneAsync(std::move(data));
}

void SceneLoadService::LoadSceneSync(const SceneLoadEventData& data) {
    // Read before the load, because loading can change which scene is active.
    engine::Scene* previous = Scenes().GetActiveScene();
    Scenes().LoadScene(SceneName(data.type));
    // The initializing scene stays for the whole run, whichever scene was active.
    if (data.action != LoadSceneAction::KeepCurrent && previous &&
        previous->name() != kInitializingScene)
        Scenes().UnloadSceneAsync(*previous);
    if (data.callback)
        data.callback();
}

void SceneLoadService::LoadSceneAsync(SceneLoadEventData data) {
    if (!loadingService_) {
        engine::Log::Error("No loading service: scene request for " + SceneName(data.type) +
                           " dropped");
        return;
    }
    requests_.push_back(std::move(data));
    // A routine that is already running finds the new entry when its loop comes round, so only an
    // idle service starts one.
    if (!processing_)
        StartRoutine(ProcessRequests());
}

// Gives null unless the scene is fully loaded, so one that is still loading counts as not loaded.
engine::Scene* SceneLoadService::CheckSceneIsLoaded(SceneTypes type) const {
    engine::Scene* scene = Scenes().GetSceneByName(SceneName(type));
    return scene && scene->isLoaded() ? scene : nullptr;
}

engine::Routine SceneLoadService::Unload(engine::Scene* scene) {
    auto operation = Scenes().UnloadSceneAsync(*scene);
    co_await engine::WaitFor(operation);
}

engine::Routine SceneLoadService::KillAllButInitializing() {
    for (engine::Scene* scene : Scenes().LoadedScenes())
        if (scene->name() != kInitializingScene)
            co_await Unload(scene);
}

engine::Routine SceneLoadService::ProcessRequests() {
    processing_ = true;
    while (!requests_.empty()) {
        // Moved into a local because pop_front destroys the queue's element, while the data is
        // needed across the waits below.
        SceneLoadEventData data = std::move(requests_.front());
        requests_.pop_front();

        engine::Scene* previous = Scenes().GetActiveScene();
        // Unloading comes before the loaded check. If the active scene is requested again with
        // KillCurrent, it is unloaded here, the check then finds nothing, and the scene is loaded
        // afresh.
        if (data.action == LoadSceneAction::KillCurrent && previous &&
            previous->name() != kInitializingScene)
            co_await Unload(previous);
        else if (data.action == LoadSceneAction::KillAll)
            co_await KillAllButInitializing();

        // The flag is shared because the callback can outlive this routine, for example when the
        // service is disabled during a load.
        auto done = std::make_shared<bool>(false);
        auto finished = [done] { *done = true; };
        if (engine::Scene* loaded = CheckSceneIsLoaded(data.type))
            StartRoutine(loadingService_->FinishLoading(loaded, nullptr, data.callback, finished));
        else
            loadingService_->StartRoutine(
                loadingService_->StartSceneLoadWithOperation(data, finished));
        // The next request has to wait here until the loading service calls finished.
        co_await engine::WaitUntil([done] { return *done; });
    }
    processing_ = false;
}

}  // namespace Glimmets
