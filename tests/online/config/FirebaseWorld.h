#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/Application.h"
#include "engine/testing/TestWorld.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/services/ServiceLocator.h"
#include "online/config/FirebaseInitializer.h"
#include "online/config/GameplayConfiguration.h"
#include "online/config/RemoteConfig.h"

namespace Glimmets::testing {

// A data folder of its own under the system's temporary folder while it lives.
class TempDataFolder {
public:
    TempDataFolder() : previous_(engine::Application::DataFolder()) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("glimmets-online-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
        engine::Application::SetDataFolder(path_);
    }
    ~TempDataFolder() {
        engine::Application::SetDataFolder(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// A test world with a service locator and a FirebaseInitializer holding a small configuration.
class FirebaseWorld {
public:
    FirebaseWorld() {
        PvP::PrefCacheSystem::PrefDataUtility::Initialize();
        locator = &world.Create("ServiceLocator").AddComponent<ServiceLocator>();
        firebase = &Add<FirebaseInitializer>();
        firebase->GameplayConfiguration = std::make_shared<const GameplayConfiguration>(Config());
    }
    ~FirebaseWorld() { RemoteConfig::SetSettings({}); }

    static GameplayConfiguration Config() {
        GameplayConfiguration config;
        config.IntVeriables = {{{"all_glimmet_start_level_index"}, 1}};
        config.FloatVeriables = {{{"evolution_cooldown"}, 30.5f}};
        config.StringVeriables = {{{"greeting"}, "hi"}};
        config.BoolVeriables = {{{"player_evolve_active"}, true},
                                {{"evolve_button_activated_with_cooldown"}, false}};
        return config;
    }

    // The "server" values of the next fetch; call before anything reaches RemoteConfig.
    void SetRemoteValues(const std::string& json) {
        auto file = data.Path() / "remote-values.json";
        std::ofstream(file) << json;
        RemoteConfig::SetSettings({file});
    }

    // A service on an object of its own, woken with its fields as set so far.
    template <class T>
    T& Add() {
        return world.Create("Service").AddComponent<T>();
    }

    // Runs the two-phase start, lets the dependency check finish, then the main-thread steps.
    void Start() {
        locator->Resolve();
        firebase->firebaseApp().WaitForChecks();
        world.Frames(4);
    }

    TempDataFolder data;
    engine::testing::TestWorld world;
    ServiceLocator* locator = nullptr;
    FirebaseInitializer* firebase = nullptr;
};

}  // namespace Glimmets::testing
