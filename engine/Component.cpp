/*
 * Moves a component through wake, enable, disable and teardown. The awake_ and live_ flags make
 * repeated calls do nothing, so the game object can walk its components without tracking which
 * ones have already run.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // awake_ is tested first because gameObject_ is null until the component is attached. Before
    // waking, only the flag changes, and Enable reads it later.
    if (!awake_ || !gameObject_->activeInHierarchy())
        return;
    if (enabled)
        Enable();
    else
        Disable();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Wake() {
    if (awake_ || !IsAlive())
        return;
    awake_ = true;
    Awake();
}

void Component::Enable() {
    if (live_ || !enabled_ || !IsAlive())
        return;
    // Set before the hooks, so an OnEnable that calls SetEnabled(false) gets its matching
    // OnDisable.
    live_ = true;
    OnEnableInternal();
    OnEnable();
}

void Component::Disable() {
    if (!live_)
        return;
    live_ = false;
    OnDisableInternal();
    OnDisable();
}

void Component::TearDown() {
    if (!IsAlive())
        return;
    // Both hooks run before MarkDead, and OnDestroy is kept for components that had Awake.
    Disable();
    if (awake_)
        OnDestroy();
    MarkDead();
}

}  // namespace engine
