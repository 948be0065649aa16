#pragma once

#include "engine/Engine.h"
#include "platform/social/FacebookSdk.h"

namespace Glimmets {

// The run's one Facebook SDK, shared by the sign-in (which initialises it) and the app-event
// sink. Made on first use; main thread only.
class FacebookSdkModule : public engine::EngineModule {
public:
    explicit FacebookSdkModule(engine::Engine& engine);

    static platform::FacebookSdk& Sdk();

private:
    platform::FacebookSdk sdk_;
};

}  // namespace Glimmets
