#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Collider;
class Routine;

// A component with per-frame hooks; the engine calls them while it is active and enabled.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool HasStarted() const { return started_; }

    // Runs the routine up to its first suspension, then resumes it from the frame loop after
    // Update until it ends, is stopped, or this behaviour is disabled or destroyed. Not started
    // (a warning, an empty handle) while the behaviour is inactive or disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class Engine;
    friend class BehaviourRegistry;

    bool started_ = false;
    bool pendingStart_ = false;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
