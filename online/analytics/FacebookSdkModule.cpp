/*
 * Builds the SDK with the engine's main thread and data folder, and finds it through the current
 * engine's modules.
 */
#include "online/analytics/FacebookSdkModule.h"

#include "engine/Application.h"

namespace Glimmets {

FacebookSdkModule::FacebookSdkModule(engine::Engine& engine)
    : sdk_(engine.mainThread(), engine::Application::DataFolder()) {}

platform::FacebookSdk& FacebookSdkModule::Sdk() {
    return engine::Engine::Current().Module<FacebookSdkModule>().sdk_;
}

}  // namespace Glimmets
