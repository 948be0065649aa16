#include "engine/Behaviour.h"

#include "engine/Engine.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::OnEnableInternal() {
    auto& engine = Engine::Current();
    engine.Register(*this);
    if (!started_)
        engine.RequestStart(*this);
}

void Behaviour::OnDisableInternal() {
    auto& engine = Engine::Current();
    engine.Unregister(*this);
    engine.NotifyDisabled(*this);
}

}  // namespace engine
