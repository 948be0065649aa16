/*
 * Drives one engine frame by frame: Tick advances time, then runs queued work, behaviour passes,
 * module hooks and deferred destroys in a fixed order. Behaviours sit in one registry, where
 * removal clears a slot instead of shifting the others in mid-pass. Starts, wakes after a build
 * and destroys are queued as Refs and checked again when their turn comes, because callbacks may
 * have destroyed the object by then.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {
// Atomic: receiving threads read it to post to the current engine's main-thread queue while a
// frame makes its engine current.
std::atomic<Engine*> currentEngine = nullptr;

// Makes an engine the current one for a scope, so that a frame of one engine never reaches into
// another made after it.
class CurrentScope {
public:
    // The exchange installs the engine and returns the outer one in a single step, so a Tick
    // nested inside another engine's frame gives that engine back when it ends.
    explicit CurrentScope(Engine& engine) : outer_(currentEngine.exchange(&engine)) {}
    ~CurrentScope() { currentEngine.store(outer_); }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Engine* outer_;
};
}  // namespace

// Engines nest like a stack: each remembers the one current when it was made and its destructor
// puts that one back, so they must be destroyed in reverse order of creation.
Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)), previous_(currentEngine.load()) {
    currentEngine.store(this);
}

Engine::~Engine() {
    // Scenes unload while the modules still exist for disable hooks to reach. Modules then go
    // newest first; one whose constructor asked for another was recorded after it, so it is erased
    // before the module it uses.
    scenes_->UnloadAll();
    for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it)
        modules_.erase(*it);
    scenes_.reset();
    currentEngine.store(previous_);
}

Engine& Engine::Current() {
    Engine* engine = currentEngine.load();
    if (!engine)
        throw std::logic_error("no engine is running");
    return *engine;
}

bool Engine::HasCurrent() {
    return currentEngine.load() != nullptr;
}

void Engine::AddSlotHook(FrameSlot slot, Hook hook) {
    hooks_[static_cast<std::size_t>(slot)].push_back(std::move(hook));
}

void Engine::AddBehaviourDisabledHook(BehaviourHook hook) {
    disabledHooks_.push_back(std::move(hook));
}

void Engine::RunSlot(FrameSlot slot) {
    auto& hooks = hooks_[static_cast<std::size_t>(slot)];
    for (std::size_t i = 0; i < hooks.size(); ++i)
        hooks[i]();
}

void Engine::Tick(float dt) {
    CurrentScope scope(*this);
    // With maximumDeltaTime 0.1 and timeScale 0.5, a dt of 0.5 adds 0.1 to unscaledTime and 0.05
    // to time, while realtime takes the full 0.5.
    float clamped = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
    time_.frameCount++;
    time_.unscaledDeltaTime = clamped;
    time_.unscaledTime += clamped;
    time_.realtime += dt;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;

    mainThread_.Drain();
    scenes_->Process();
    RunSlot(FrameSlot::Input);
    RunFixedSteps();
    // Behaviours not yet started are skipped by the fixed steps above, but one started here can
    // get its first Update in this same frame.
    RunStarts();
    ForEachBehaviour([](Behaviour& b) { b.Update(); });
    RunSlot(FrameSlot::Navigation);
    RunSlot(FrameSlot::Routines);
    RunSlot(FrameSlot::Tweens);
    RunSlot(FrameSlot::Animation);
    RunSlot(FrameSlot::Particles);
    ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
    RunSlot(FrameSlot::Cameras);
    RunSlot(FrameSlot::Audio);
    RunDestroys();
}

void Engine::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    float step = time_.fixedDeltaTime;
    // A zero step would never use up the accumulator, and the loop below would not end.
    if (step <= 0)
        return;
    time_.inFixedStep = true;
    // The tolerance lets a sum that rounding left just short count as a full step. With a step of
    // 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next frame.
    while (time_.fixedAccumulator >= step - 1e-6) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
        RunSlot(FrameSlot::Physics);
    }
    time_.inFixedStep = false;
}

void Engine::RunStarts() {
    // Behaviours enabled during these Starts start in this pass too.
    while (!pendingStarts_.empty()) {
        // Taken out of the member first, since a Start may append to pendingStarts_ while this
        // batch is walked.
        auto starts = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : starts) {
            Behaviour* b = ref.Get();
            if (!b)
                continue;
            // Cleared before the checks, so a behaviour that was disabled while waiting can be
            // queued again later.
            b->pendingStart_ = false;
            if (b->started_ || !b->isActiveAndEnabled())
                continue;
            // Set before the call, so a Start that disables and re-enables its own behaviour does
            // not run twice.
            b->started_ = true;
            b->Start();
        }
    }
}

template <class F>
void Engine::ForEachBehaviour(F&& f, bool startedOnly) {
    // Behaviours added during the pass run from the next pass; removed ones leave a null slot.
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && (b->started_ || !startedOnly))
            f(*b);
    }
    CompactBehaviours();
}

void Engine::CompactBehaviours() {
    if (removedBehaviours_ == 0)
        return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b)
            continue;
        // Live entries slide down in order, so A, null, C becomes A, C and C's index goes from 2
        // to 1. The stored index must follow, because Unregister finds the slot by it.
        b->registryIndex_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    removedBehaviours_ = 0;
}

void Engine::Register(Behaviour& behaviour) {
    behaviour.registryIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
}

void Engine::Unregister(Behaviour& behaviour) {
    std::size_t i = behaviour.registryIndex_;
    // The slot must still hold this behaviour. After a first call the index is the largest size_t,
    // which fails the bounds test, so a second call does not count another removal.
    if (i < behaviours_.size() && behaviours_[i] == &behaviour) {
        behaviours_[i] = nullptr;
        ++removedBehaviours_;
    }
    behaviour.registryIndex_ = static_cast<std::size_t>(-1);
}

void Engine::RequestStart(Behaviour& behaviour) {
    if (behaviour.pendingStart_)
        return;
    behaviour.pendingStart_ = true;
    pendingStarts_.emplace_back(&behaviour);
}

void Engine::NotifyDisabled(Behaviour& behaviour) {
    for (auto& hook : disabledHooks_)
        hook(behaviour);
}

void Engine::NoteBuilt(GameObject& object) {
    built_.emplace_back(&object);
}

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
    if (buildDepth_ == 0)
        return;
    if (--buildDepth_ > 0)
        return;
    // The depth is already zero and the list is detached, so hooks run by WakeTree may create
    // objects or open a build of their own. An object noted several times is harmless, since Wake
    // and Enable ignore repeats.
    auto built = std::move(built_);
    built_.clear();
    for (auto& ref : built)
        if (GameObject* o = ref.Get())
            o->WakeTree();
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive())
        return;
    // A negative delay counts as zero. Because due is in scaled time, a delayed destroy waits for
    // as long as timeScale is 0.
    destroys_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Teardown comes before unlinking, so the hooks can still reach the parent and scene.
        go->TearDownTree();
        if (GameObject* parent = go->parent_) {
            auto& siblings = parent->children_;
            // Searched only after the teardown, as its hooks may have changed the sibling list.
            // Moving the object out before the erase delays its destructor until the list is whole
            // again.
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const auto& c) { return c.get() == go; });
            if (it != siblings.end()) {
                auto owned = std::move(*it);
                siblings.erase(it);
            }
        } else if (Scene* scene = go->scene_) {
            auto owned = scene->ReleaseRoot(*go);
        }
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        // The game object holds a raw pointer to its transform and hands out references to it, so
        // removing the transform alone would leave them dangling.
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("Can't destroy Transform component; destroy the GameObject instead");
            return;
        }
        component->TearDown();
        auto owned = component->gameObject().DetachComponent(*component);
        return;
    }
    Log::Error("DestroyImmediate: unsupported object '" + object->name() + "'");
}

void Engine::RunDestroys() {
    if (destroys_.empty())
        return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_)
        (d.due <= time_.time + 1e-9 ? due : later).push_back(std::move(d));
    // Put back before any hook runs: a Destroy called during the loop below lands in destroys_ and
    // waits for a later frame. Destroying a parent can also take a queued child with it, hence the
    // Get check for each entry.
    destroys_ = std::move(later);
    for (auto& d : due)
        if (Object* o = d.object.Get())
            DestroyImmediate(o);
}

void Engine::SetApplicationPaused(bool paused) {
    // Passing false includes registered behaviours whose Start has not run.
    ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); }, false);
}

void Engine::Quit() {
    if (quitting_)
        return;
    // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once.
    quitting_ = true;
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); }, false);
}

}  // namespace engine
