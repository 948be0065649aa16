#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "online/config/GameplayConfiguration.h"
#include "platform/firebase/FirebaseRemoteConfig.h"

namespace Glimmets {

// The remote-configuration keys and their typed values: the fetched value once activated, else
// the default registered from the GameplayConfiguration asset. One instance per run, made on
// first use; main thread only.
class RemoteConfig : public engine::EngineModule {
public:
    explicit RemoteConfig(engine::Engine& engine);

    static RemoteConfig& GetInstance();
    // Where the remote values come from (a JSON file, or none); read when the instance is made,
    // so the app sets it before the first run starts.
    static void SetSettings(platform::FirebaseRemoteConfig::Settings settings);

    const std::string GlimmetStartLevel = "all_glimmet_start_level_index";
    const std::string PlayerEvolveActive = "player_evolve_active";
    const std::string ActiavtedWithCooldownButton = "evolve_button_activated_with_cooldown";
    const std::string EvolutionCoolDown = "evolution_cooldown";
    const std::string EvolutionDuration = "evolution_duration";

    // The low 32 bits of the 64-bit value.
    std::int32_t GetRemoteIntValue(const std::string& key) const;
    float GetRemoteFloatValue(const std::string& key) const;
    std::string GetRemoteStringValue(const std::string& key) const;
    bool GetRemoteBoolValue(const std::string& key) const;

    // The asset, taken on first need from the FirebaseInitializer of the running scene; null
    // (and an error line) when there is none.
    std::shared_ptr<const GameplayConfiguration> GetGamePlayConfiguration();
    // The asset's first entry of that type whose key matches exactly; none when absent.
    std::optional<RemoteDataIntVeriable> GetRemoteDataIntVariable(const std::string& key);
    std::optional<RemoteDataFloatVeriable> GetRemoteDataFloatVariable(const std::string& key);
    std::optional<RemoteDataStringVeriable> GetRemoteDataStringVariable(const std::string& key);
    std::optional<RemoteDataBoolVeriable> GetRemoteDataBoolVariable(const std::string& key);

    platform::FirebaseRemoteConfig& firebase() { return firebase_; }

private:
    static inline platform::FirebaseRemoteConfig::Settings settings_;

    platform::FirebaseRemoteConfig firebase_;
    std::shared_ptr<const GameplayConfiguration> gameplayConfiguration_;
};

}  // namespace Glimmets
