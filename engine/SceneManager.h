#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/ListenerList.h"
#include "engine/Scene.h"

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

// Registered scene builders and the loaded scenes. Loads and unloads complete in the scene
// phase of a frame; a scene's objects wake, then sceneLoaded fires, before any of them starts.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, int buildIndex, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;

    // Additive load that completes at the start of the next frame. False for an unknown name.
    bool LoadScene(const std::string& name);
    // Additive load over several frames; progress holds at 0.9 while activation is not allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    // Loaded or loading scenes by name or build index; null when absent.
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // Loaded scenes, in load order.
    std::vector<Scene*> LoadedScenes() const;
    int sceneCount() const { return static_cast<int>(LoadedScenes().size()); }

    // Simulated time an asynchronous load takes to reach 0.9 (seconds of unscaled time).
    void SetAsyncLoadSeconds(float seconds) { asyncLoadSeconds_ = seconds; }

    ListenerList<Scene&> sceneLoaded;
    ListenerList<const std::string&> sceneUnloaded;
    ListenerList<Scene*, Scene*> activeSceneChanged;

    // The scene phase of a frame.
    void Process();
    // Tears down every scene at once (engine shutdown).
    void UnloadAll();

private:
    struct Load {
        std::unique_ptr<Scene> scene;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation> operation;  // null for an immediate load
        double started = 0;
    };
    struct Unload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    std::shared_ptr<AsyncOperation> StartLoad(const std::string& name, bool async);
    bool AdvanceLoad(Load& load);
    void Activate(Load& load);
    void Finish(Unload& unload);

    Engine& engine_;
    struct Entry {
        int buildIndex;
        SceneBuilder builder;
    };
    std::map<std::string, Entry> registry_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<Load> loads_;
    std::vector<Unload> unloads_;
    Scene* active_ = nullptr;
    float asyncLoadSeconds_ = 0.25f;
};

}  // namespace engine
