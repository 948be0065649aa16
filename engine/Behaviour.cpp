/*
 * Ties a behaviour's enabled state to the current engine's registry and passes its routines to the
 * scheduler, with the behaviour as their owner.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::OnEnableInternal() {
    auto& engine = Engine::Current();
    engine.Register(*this);
    // Disabling does not reset started_, so enabling again after Start has run does not request it
    // twice.
    if (!started_)
        engine.RequestStart(*this);
}

void Behaviour::OnDisableInternal() {
    auto& engine = Engine::Current();
    engine.Unregister(*this);
    engine.NotifyDisabled(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Engine::Current().Module<RoutineScheduler>().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Without a scheduler there is no routine to stop, so its absence is passed over.
    if (auto* scheduler = Engine::Current().FindModule<RoutineScheduler>())
        scheduler->Stop(*this, handle);
}

void Behaviour::StopAllRoutines() {
    if (auto* scheduler = Engine::Current().FindModule<RoutineScheduler>())
        scheduler->StopAll(*this);
}

}  // namespace engine
