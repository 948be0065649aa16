/*
 * Hands out the platform object held by the current engine's module, built with that engine's main
 * thread and data folder.
 */
#include "online/auth/PlayGamesModule.h"

#include "engine/Application.h"

namespace Glimmets {

PlayGamesModule::PlayGamesModule(engine::Engine& engine)
    : platform_(engine.mainThread(), engine::Application::DataFolder()) {}

platform::PlayGamesPlatform& PlayGamesModule::Platform() {
    return engine::Engine::Current().Module<PlayGamesModule>().platform_;
}

}  // namespace Glimmets
