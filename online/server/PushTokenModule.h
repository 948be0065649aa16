#pragma once

#include "engine/Engine.h"
#include "platform/firebase/PushTokenProvider.h"

namespace Glimmets {

// The run's push-notification token source. Made on first use; main thread only.
class PushTokenModule : public engine::EngineModule {
public:
    explicit PushTokenModule(engine::Engine& engine) : provider_(engine.mainThread()) {}

    static platform::PushTokenProvider& Provider() {
        return engine::Engine::Current().Module<PushTokenModule>().provider_;
    }

private:
    platform::PushTokenProvider provider_;
};

}  // namespace Glimmets
