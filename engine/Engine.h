#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class GameObject;
class SceneManager;

// The slots of a frame where engine modules run, in frame order. A module declares its slot when
// it is made; hooks of one slot run in the order they were added. The whole frame:
//   main-thread queue, scene loads, Input, fixed steps (FixedUpdate, then Physics, each step),
//   Start and Update, Navigation, Routines, Tweens, Animation, Particles, LateUpdate, Cameras,
//   Audio, deferred destroys.
enum class FrameSlot {
    Input,       // touches, keys, pointer and gesture callbacks
    Physics,     // in every fixed step after FixedUpdate: physics sync and trigger callbacks
    Navigation,  // agents and the crowd step once
    Routines,    // routines and tasks waiting for a frame or for time
    Tweens,      // tweens and delayed calls
    Animation,   // animation players; clip events fire here
    Particles,   // particle systems
    Cameras,     // the virtual-camera rig
    Audio,       // audio sources
    Count,
};

// Base of an engine module; created on first use through Engine::Module<T>().
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

// One engine instance: time, scenes, the main-thread queue, the behaviour lists and modules.
// Runs one frame per Tick in a fixed order.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of dt real seconds (clamped to maximumDeltaTime).
    void Tick(float dt);

    TimeState& time() { return time_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    SceneManager& scenes() { return *scenes_; }

    template <class T>
    T& Module() {
        auto it = modules_.find(typeid(T));
        if (it != modules_.end())
            return static_cast<T&>(*it->second);
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        modules_.emplace(typeid(T), std::move(module));
        moduleOrder_.push_back(typeid(T));
        return ref;
    }
    template <class T>
    T* FindModule() {
        auto it = modules_.find(typeid(T));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    using Hook = std::function<void()>;
    void AddSlotHook(FrameSlot slot, Hook hook);
    using BehaviourHook = std::function<void(Behaviour&)>;
    // Called whenever a behaviour is disabled or torn down (routines stop there).
    void AddBehaviourDisabledHook(BehaviourHook hook);

    // Deferred destroy at the end of the frame, after delay seconds of scaled time.
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);

    // While a build runs, new components wait to wake until the outermost build ends.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    void SetApplicationPaused(bool paused);
    // Sends OnApplicationQuit to every live behaviour and marks the engine as quitting.
    void Quit();
    bool IsQuitting() const { return quitting_; }

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Component;

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void RequestStart(Behaviour& behaviour);
    void NotifyDisabled(Behaviour& behaviour);
    void NoteBuilt(GameObject& object);

    void RunSlot(FrameSlot slot);
    void RunFixedSteps();
    void RunStarts();
    template <class F>
    void ForEachBehaviour(F&& f, bool startedOnly = true);
    void CompactBehaviours();
    void RunDestroys();

    TimeState time_;
    MainThreadQueue mainThread_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<std::type_index> moduleOrder_;
    // A deque per slot: hooks added while a slot runs (a module created on first use) neither
    // move the running hook nor get skipped.
    std::array<std::deque<Hook>, static_cast<std::size_t>(FrameSlot::Count)> hooks_;
    std::deque<BehaviourHook> disabledHooks_;

    std::vector<Behaviour*> behaviours_;
    std::size_t removedBehaviours_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;

    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<PendingDestroy> destroys_;

    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> built_;
    bool quitting_ = false;
    Engine* previous_ = nullptr;
};

// Shorthands for the current engine.
inline void Destroy(Object* object, float delay = 0) {
    Engine::Current().Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
    Engine::Current().DestroyImmediate(object);
}

// Suspends waking for the lifetime of the scope.
class BuildScope {
public:
    BuildScope() { Engine::Current().BeginBuild(); }
    ~BuildScope() { Engine::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
