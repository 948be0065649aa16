#pragma once

#include "engine/Engine.h"
#include "platform/social/PlayGamesPlatform.h"

namespace Glimmets {

// The run's Google Play Games stand-in, keeping its player id in the data folder. Made on first
// use; main thread only.
class PlayGamesModule : public engine::EngineModule {
public:
    explicit PlayGamesModule(engine::Engine& engine);

    static platform::PlayGamesPlatform& Platform();

private:
    platform::PlayGamesPlatform platform_;
};

}  // namespace Glimmets
