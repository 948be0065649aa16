#include "online/auth/PlayGamesModule.h"

#include "engine/device/Device.h"

namespace Glimmets {

PlayGamesModule::PlayGamesModule(engine::Engine& engine)
    : platform_(engine.mainThread(), "g" + engine::Device::uniqueIdentifier()) {}

platform::PlayGamesPlatform& PlayGamesModule::Platform() {
    return engine::Engine::Current().Module<PlayGamesModule>().platform_;
}

}  // namespace Glimmets
