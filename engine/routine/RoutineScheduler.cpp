/*
 * Drives coroutines from the frame loop in two groups: routines, each tied to a behaviour by an
 * entry, and tasks, known by frame address. Each frame polls the parked waits of the routines
 * first, then those of the tasks, and resumes the coroutines whose wait is over. A routine leaves
 * in two stages: End marks it and destroys its frame once that is not running, and RemoveEnded
 * drops the entry after the pass.
 */
#include "engine/routine/RoutineScheduler.h"

#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/routine/FrameWait.h"

namespace engine {

RoutineScheduler::RoutineScheduler(Engine& engine)
    : engine_(engine), link_(std::make_shared<detail::MainThreadLink>(engine.mainThread())) {
    engine.AddSlotHook(FrameSlot::Routines, [this] { RunFrame(); });
    engine.AddBehaviourDisabledHook([this](Behaviour& behaviour) { StopAll(behaviour); });
}

RoutineScheduler::~RoutineScheduler() {
    link_->Close();
    for (std::size_t i = 0; i < routines_.size(); ++i)
        End(*routines_[i]);
    routines_.clear();
    parkedTasks_.clear();
    // Destroying a frame runs its destructors, which may release other frames.
    while (!tasks_.empty()) {
        // The address leaves the set before the destroy, because the promise's destructor calls
        // ReleaseTask, which then finds nothing to erase. Starting again from begin() copes with
        // frames released along the way.
        void* frame = *tasks_.begin();
        tasks_.erase(tasks_.begin());
        std::coroutine_handle<>::from_address(frame).destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.handle_ || routine.handle_.done()) {
        Log::Error("StartRoutine: the routine is empty or has already run");
        return {};
    }
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the the game object is inactive!");
        return {};
    }
    if (!owner.enabled()) {
        Log::Warning("Coroutine couldn't be started because the behaviour is disabled!");
        return {};
    }
    auto entry = std::make_unique<detail::RoutineEntry>();
    // The first id is 1, so 0 stays free for the empty handle and Stop with an empty handle
    // matches nothing.
    entry->id = ++lastId_;
    entry->owner = &owner;
    entry->ownerLiveness = owner.Liveness();
    auto frame = std::exchange(routine.handle_, {});
    frame.promise().entry_ = entry.get();
    entry->root = frame;
    // Refers to the heap entry, not the vector slot, so it stays valid when the routine starts
    // others and routines_ reallocates.
    detail::RoutineEntry& started = *entry;
    routines_.push_back(std::move(entry));
    Resume(started, started.root);
    return RoutineHandle(started.id);
}

void RoutineScheduler::Stop(Behaviour& owner, RoutineHandle handle) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        detail::RoutineEntry& entry = *routines_[i];
        if (entry.id == handle.id_ && entry.owner == &owner) {
            End(entry);
            return;
        }
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // Index loop: destroying a frame may start or stop other routines.
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == &owner)
            End(*routines_[i]);
}

void RoutineScheduler::AdoptTask(void* frame) {
    tasks_.insert(frame);
}

void RoutineScheduler::ReleaseTask(void* frame) {
    tasks_.erase(frame);
}

void RoutineScheduler::ParkTask(FrameWait& wait) {
    parkedTasks_.push_back(&wait);
}

void RoutineScheduler::RunFrame() {
    RunRoutines();
    RunTasks();
}

void RoutineScheduler::RunRoutines() {
    // Routines started during the pass wait for the next one.
    const std::size_t count = routines_.size();
    // Entries are only appended during the pass and removed after it, so indices below count stay
    // valid.
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineEntry& entry = *routines_[i];
        if (entry.over || !entry.wait)
            continue;
        // Owners that died or were disabled without telling the engine (never woken).
        if (!entry.ownerLiveness->alive || !entry.owner->isActiveAndEnabled()) {
            End(entry);
            continue;
        }
        if (!entry.wait->Poll(engine_.time()))
            continue;
        // The wait is cleared before the resume, since the coroutine may park its next wait while
        // it runs. The handle comes from the wait because a nested routine may be the one waiting,
        // not the root.
        Resume(entry, std::exchange(entry.wait, nullptr)->handle());
    }
    RemoveEnded();
}

void RoutineScheduler::RunTasks() {
    // Tasks parked during the pass wait for the next one; a task frame goes only when it ends,
    // so parked waits stay valid while others run.
    const std::size_t count = parkedTasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        FrameWait* wait = parkedTasks_[i];
        if (!wait->Poll(engine_.time()))
            continue;
        // Nulled first, as resuming may end the task and destroy its frame. With waits a, b, c
        // parked and b over, a task that parks d leaves a, null, c, d; the erase keeps a, c, d,
        // and d is first polled next frame.
        parkedTasks_[i] = nullptr;
        wait->handle().resume();
    }
    std::erase(parkedTasks_, nullptr);
}

void RoutineScheduler::Resume(detail::RoutineEntry& entry, std::coroutine_handle<> handle) {
    entry.running = true;
    handle.resume();
    entry.running = false;
    if (entry.over)
        End(entry);
}

// May be called again for the same entry. While the routine runs, only the mark is set, since an
// executing frame must not be destroyed; Resume calls back here once it has suspended. Clearing
// root before the destroy keeps a nested End from destroying the frame twice.
void RoutineScheduler::End(detail::RoutineEntry& entry) {
    entry.over = true;
    entry.wait = nullptr;
    if (!entry.running && entry.root)
        std::exchange(entry.root, {}).destroy();
}

void RoutineScheduler::RemoveEnded() {
    std::erase_if(routines_, [](const auto& entry) { return entry->over && !entry->root; });
}

}  // namespace engine
