/*
 * Queues scene loads and unloads and completes them in Process. A load waits in loads_ with a
 * still empty Scene until AdvanceLoad lets it through; Activate then moves the scene to loaded_,
 * runs its builder and tells the listeners. An unload waits in unloads_ until Finish takes the
 * scene out of loaded_ and destroys it. loaded_ owns the scenes, and active_ points at one of them
 * or is null.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(const std::string& name, int buildIndex, SceneBuilder builder) {
    // Registering a name again replaces its entry; loads already queued keep the builder they
    // copied.
    registry_[name] = Entry{buildIndex, std::move(builder)};
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return registry_.count(name) > 0;
}

bool SceneManager::LoadScene(const std::string& name) {
    // True means the load was queued; the scene is built in a later Process call.
    return !StartLoad(name, false)->failed();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return StartLoad(name, true);
}

std::shared_ptr<AsyncOperation> SceneManager::StartLoad(const std::string& name, bool async) {
    auto operation = std::make_shared<AsyncOperation>();
    auto it = registry_.find(name);
    if (it == registry_.end()) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        // A failure comes back as a finished operation rather than null, so callers such as
        // LoadScene can use the result unchecked.
        operation->Finish(true);
        return operation;
    }
    Load load;
    load.scene = std::make_unique<Scene>(name, it->second.buildIndex);
    load.builder = it->second.builder;
    // The null operation marks an immediate load, which AdvanceLoad lets through at once.
    load.operation = async ? operation : nullptr;
    load.started = engine_.time().unscaledTime;
    loads_.push_back(std::move(load));
    if (!async)
        operation->progress_ = 0.9f;
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // Loads are additive, so several scenes may share a name; the first one loaded is taken.
    // Scenes still loading are not found here.
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& s) { return s->name() == name; });
    if (it == loaded_.end()) {
        Log::Error("Scene to unload is invalid: '" + name + "'");
        auto operation = std::make_shared<AsyncOperation>();
        operation->Finish(true);
        return operation;
    }
    return UnloadSceneAsync(**it);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    bool known = std::any_of(loaded_.begin(), loaded_.end(),
                             [&](const auto& s) { return s.get() == &scene; });
    // A scene is queued for unloading at most once, so a second request fails instead of sharing
    // the first operation.
    bool pending = std::any_of(unloads_.begin(), unloads_.end(),
                               [&](const Unload& u) { return u.scene == &scene; });
    if (!known || pending) {
        Log::Error("Scene to unload is invalid or already unloading: '" + scene.name() + "'");
        operation->Finish(true);
        return operation;
    }
    unloads_.push_back({&scene, operation});
    return operation;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded())
        return false;
    if (active_ == &scene)
        return true;
    Scene* old = active_;
    // Set before the event fires, so listeners that ask for the active scene get the new one.
    active_ = &scene;
    activeSceneChanged.Fire(old, active_);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : loaded_)
        if (s->name() == name)
            return s.get();
    // Loaded scenes win over loading ones. A scene found here has not been built yet and its
    // isLoaded() is false.
    for (const auto& l : loads_)
        if (l.scene->name() == name)
            return l.scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : loaded_)
        if (s->buildIndex() == buildIndex)
            return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& s : loaded_)
        scenes.push_back(s.get());
    return scenes;
}

bool SceneManager::AdvanceLoad(Load& load) {
    if (!load.operation)
        return true;
    double elapsed = engine_.time().unscaledTime - load.started;
    // With the default 0.25 s, 0.125 s elapsed gives a fraction of 0.5 and a progress of 0.45. A
    // duration of zero or less counts as finished and avoids the division.
    float fraction =
        asyncLoadSeconds_ <= 0 ? 1.0f : static_cast<float>(elapsed / asyncLoadSeconds_);
    load.operation->progress_ = std::min(0.9f, 0.9f * fraction);
    return fraction >= 1.0f && load.operation->allowSceneActivation;
}

void SceneManager::Activate(Load& load) {
    // The reference stays good after the next line moves the unique_ptr, because the Scene itself
    // does not move; load.scene is null from then on.
    Scene& scene = *load.scene;
    loaded_.push_back(std::move(load.scene));
    scene.loaded_ = true;
    // The scene is already listed, loaded and, if there was no other, active when its builder
    // runs. The change of active scene is announced only after the build, so its listeners see the
    // finished objects.
    Scene* previousActive = active_;
    if (!active_)
        active_ = &scene;
    {
        // Objects built by the scene wake together when the build ends.
        BuildScope build;
        if (load.builder)
            load.builder(scene);
    }
    if (!previousActive)
        activeSceneChanged.Fire(nullptr, active_);
    sceneLoaded.Fire(scene);
    if (load.operation)
        load.operation->Finish(false);
}

void SceneManager::Finish(Unload& unload) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& s) { return s.get() == unload.scene; });
    // The queued pointer is only compared, not followed, so an entry whose scene has already left
    // the list ends as a failure.
    if (it == loaded_.end()) {
        unload.operation->Finish(true);
        return;
    }
    // Out of the list before teardown, so hooks can't find the scene by name and it can't be
    // picked as the next active scene below.
    std::unique_ptr<Scene> scene = std::move(*it);
    loaded_.erase(it);
    // Copied because sceneUnloaded fires after the scene is gone.
    std::string name = scene->name();
    scene->TearDown();
    if (active_ == scene.get()) {
        // The scene loaded longest ago takes over. Listeners get null as the old scene, since that
        // one is about to be destroyed.
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
        activeSceneChanged.Fire(nullptr, active_);
    }
    scene.reset();
    sceneUnloaded.Fire(name);
    unload.operation->Finish(false);
}

void SceneManager::Process() {
    // Loads requested while processing wait for the next frame.
    std::vector<Load> loads = std::move(loads_);
    loads_.clear();
    // Higher priorities activate first, and the stable sort keeps request order among equals.
    // Immediate loads count as 0, so an asynchronous load of priority 5 that is ready goes before
    // them.
    auto priority = [](const Load& load) { return load.operation ? load.operation->priority : 0; };
    std::stable_sort(loads.begin(), loads.end(),
                     [&](const Load& a, const Load& b) { return priority(a) > priority(b); });
    std::vector<Load> waiting;
    for (auto& load : loads) {
        if (AdvanceLoad(load))
            Activate(load);
        else
            waiting.push_back(std::move(load));
    }
    // Loads requested by builders or listeners during the loop were collected in loads_; they
    // queue up behind those still waiting.
    for (auto& load : loads_)
        waiting.push_back(std::move(load));
    loads_ = std::move(waiting);

    // Unloads run after the loads, so one requested by a builder above completes in this same
    // call, while one requested during a teardown waits for the next.
    std::vector<Unload> unloads = std::move(unloads_);
    unloads_.clear();
    for (auto& unload : unloads)
        Finish(unload);
}

void SceneManager::UnloadAll() {
    loads_.clear();
    unloads_.clear();
    // Scenes go in reverse load order, each off the list before its teardown. None of the scene
    // events fire here.
    while (!loaded_.empty()) {
        std::unique_ptr<Scene> scene = std::move(loaded_.back());
        loaded_.pop_back();
        scene->TearDown();
    }
    active_ = nullptr;
}

}  // namespace engine
