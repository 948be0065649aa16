#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "engine/routine/MainThreadLink.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineEntry.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Behaviour;
class FrameWait;

// Runs routines and tasks on the frame loop. Owns every routine frame (destroyed when the
// routine ends, is stopped, or its behaviour is disabled or destroyed) and every unfinished task
// frame (destroyed with the engine). Routines resume in start order in FrameSlot::Routines,
// then the tasks waiting on the frame loop.
class RoutineScheduler : public EngineModule {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler() override;

    // Runs the routine up to its first suspension. An inactive or disabled owner does not start
    // it (a warning) and gets an empty handle.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(Behaviour& owner, RoutineHandle handle);
    void StopAll(Behaviour& owner);

    // Task frames register here while they live and park their frame waits here.
    void AdoptTask(void* frame);
    void ReleaseTask(void* frame);
    void ParkTask(FrameWait& wait);
    const std::shared_ptr<detail::MainThreadLink>& mainThreadLink() const { return link_; }

private:
    void RunFrame();
    void RunRoutines();
    void RunTasks();
    void Resume(detail::RoutineEntry& entry, std::coroutine_handle<> handle);
    void End(detail::RoutineEntry& entry);
    void RemoveEnded();

    Engine& engine_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> routines_;
    std::uint64_t lastId_ = 0;
    std::vector<FrameWait*> parkedTasks_;
    std::unordered_set<void*> tasks_;
    std::shared_ptr<detail::MainThreadLink> link_;
};

}  // namespace engine
