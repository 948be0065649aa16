#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"

namespace engine {

// A loaded asset: a data asset (JSON) or a prefab, by key.
struct Asset {
    std::string key;
    std::shared_ptr<const nlohmann::json> data;
    std::shared_ptr<const Prefab> prefab;
};

// The catalogue of assets by key: prefab builders registered by content, and data assets read
// from JSON files under the content folder (Application::ContentFolder() unless set here).
// Initialising and loading complete on a later frame.
class AssetCatalogue : public EngineModule {
public:
    explicit AssetCatalogue(Engine& engine);

    void RegisterPrefab(const std::string& key, Prefab prefab);
    // A data asset read from <content folder>/<relative path> when loaded.
    void RegisterDataFile(const std::string& key, std::filesystem::path relativePath);
    // A data asset given in memory (tests, generated content).
    void RegisterData(const std::string& key, nlohmann::json value);
    // A scene of the scene manager, loaded by key.
    void RegisterScene(const std::string& key, std::string sceneName);
    void SetContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }
    const std::filesystem::path& contentFolder() const { return contentFolder_; }
    // Makes the next initialisation fail (tests of the start-up path).
    void SetInitializeFails(bool fails) { initializeFails_ = fails; }

    bool IsInitialized() const { return initialized_; }
    void InitializeAsync(std::function<void(bool ok)> done);
    // Loads by key on a later frame; an unknown key or a bad file gives none and an error line.
    void LoadAsync(const std::string& key, std::function<void(std::optional<Asset>)> done);
    // Loads at once; avoid on the main path.
    std::optional<Asset> Load(const std::string& key);
    // Loads the keyed scene additively, held before activation unless activateOnLoad. An unknown
    // key or one that names no scene gives a failed operation and an error line.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& key, bool activateOnLoad,
                                                   int priority);
    // Instantiates a registered prefab; null (and an error line) for an unknown key or a data
    // asset.
    GameObject* InstantiateByKey(const std::string& key, Transform* parent = nullptr);
    // The same at a world position and rotation.
    GameObject* InstantiateByKey(const std::string& key, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);

private:
    struct Entry {
        std::shared_ptr<const Prefab> prefab;
        std::optional<std::filesystem::path> path;
        std::shared_ptr<const nlohmann::json> data;
        std::optional<std::string> sceneName;
    };

    // The prefab under a key; null (and an error line) for an unknown key or a data asset.
    std::shared_ptr<const Prefab> FindPrefab(const std::string& key);

    Engine& engine_;
    std::map<std::string, Entry> entries_;
    std::filesystem::path contentFolder_;
    bool initialized_ = false;
    bool initializeFails_ = false;
};

}  // namespace engine
