/*
 * Gives typed access to remote values and to the asset that lists their defaults. The
 * GetRemote...Value methods ask Firebase and convert the result, while the
 * GetRemoteData...Variable methods search the asset and so return the listed default, not a
 * fetched value. The asset is found through the service locator and then kept.
 */
#include "online/config/RemoteConfig.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/config/FirebaseInitializer.h"

namespace Glimmets {
namespace {

// The member pointer selects the list, so one search serves all four entry types; a null asset
// counts as having no entries.
template <class Entry>
std::optional<Entry> FindEntry(const GameplayConfiguration* asset,
                               std::vector<Entry> GameplayConfiguration::*list,
                               const std::string& key) {
    if (!asset)
        return std::nullopt;
    for (const Entry& entry : asset->*list) {
        if (entry.RemoteKey == key)
            return entry;
    }
    return std::nullopt;
}

}  // namespace

RemoteConfig::RemoteConfig(engine::Engine& engine) : firebase_(engine.mainThread(), settings_) {}

RemoteConfig& RemoteConfig::GetInstance() {
    return engine::Engine::Current().Module<RemoteConfig>();
}

void RemoteConfig::SetSettings(platform::FirebaseRemoteConfig::Settings settings) {
    settings_ = std::move(settings);
}

std::int32_t RemoteConfig::GetRemoteIntValue(const std::string& key) const {
    // Going through the unsigned type wraps instead of clamping: 4294967298, which is 2 to the
    // power 32 plus 2, comes out as 2, and -1 stays -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(firebase_.GetValue(key).Int64()));
}

float RemoteConfig::GetRemoteFloatValue(const std::string& key) const {
    return static_cast<float>(firebase_.GetValue(key).Double());
}

std::string RemoteConfig::GetRemoteStringValue(const std::string& key) const {
    return firebase_.GetValue(key).String();
}

bool RemoteConfig::GetRemoteBoolValue(const std::string& key) const {
    return firebase_.GetValue(key).Bool();
}

std::shared_ptr<const GameplayConfiguration> RemoteConfig::GetGamePlayConfiguration() {
    // Only a found asset is kept; after a failure the next call searches again. The shared_ptr
    // also keeps the asset alive after the initializer is gone.
    if (gameplayConfiguration_)
        return gameplayConfiguration_;
    // Either the locator or the initializer may be absent, and both cases fall through to the
    // error line.
    if (ServiceLocator* locator = ServiceLocator::Instance()) {
        if (auto* initializer = locator->Get<FirebaseInitializer>())
            gameplayConfiguration_ = initializer->GameplayConfiguration;
    }
    if (!gameplayConfiguration_)
        engine::Log::Error("GameplayConfiguration asset failed to load");
    return gameplayConfiguration_;
}

std::optional<RemoteDataIntVeriable> RemoteConfig::GetRemoteDataIntVariable(
    const std::string& key) {
    // The temporary shared_ptr lasts until the search ends, and the entry is returned as a copy,
    // so no pointer into the asset escapes.
    return FindEntry(GetGamePlayConfiguration().get(), &GameplayConfiguration::IntVeriables, key);
}

std::optional<RemoteDataFloatVeriable> RemoteConfig::GetRemoteDataFloatVariable(
    const std::string& key) {
    return FindEntry(GetGamePlayConfiguration().get(), &GameplayConfiguration::FloatVeriables, key);
}

std::optional<RemoteDataStringVeriable> RemoteConfig::GetRemoteDataStringVariable(
    const std::string& key) {
    return FindEntry(GetGamePlayConfiguration().get(), &GameplayConfiguration::StringVeriables,
                     key);
}

std::optional<RemoteDataBoolVeriable> RemoteConfig::GetRemoteDataBoolVariable(
    const std::string& key) {
    return FindEntry(GetGamePlayConfiguration().get(), &GameplayConfiguration::BoolVeriables, key);
}

}  // namespace Glimmets
