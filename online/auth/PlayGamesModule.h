#pragma once

#include "engine/Engine.h"
#include "platform/social/PlayGamesPlatform.h"

namespace Glimmets {

// The run's Google Play Games stand-in; its player id is taken from the device identifier.
// Made on first use; main thread only.
class PlayGamesModule : public engine::EngineModule {
public:
    explicit PlayGamesModule(engine::Engine& engine);

    static platform::PlayGamesPlatform& Platform();

private:
    platform::PlayGamesPlatform platform_;
};

}  // namespace Glimmets
