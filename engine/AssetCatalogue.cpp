/*
 * Maps string keys to prefabs, JSON data and scenes and resolves them on request. Registering a
 * key replaces its whole entry, and Load reads a file-backed entry the first time it is needed and
 * keeps the parsed JSON there. LoadAsync queues the same Load on the engine's main thread, and
 * instantiating by key goes through it too, while scenes are passed on to the scene manager.
 */
#include "engine/AssetCatalogue.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace engine {

// The content folder is copied here, so a later Application::SetContentFolder does not reach this
// catalogue; its own SetContentFolder does.
AssetCatalogue::AssetCatalogue(Engine& engine)
    : engine_(engine), contentFolder_(Application::ContentFolder()) {}

void AssetCatalogue::RegisterPrefab(const std::string& key, Prefab prefab) {
    // Assigning a fresh Entry also drops any JSON cached under the key.
    entries_[key] = Entry{std::make_shared<const Prefab>(std::move(prefab)), std::nullopt, nullptr,
                          std::nullopt};
}

void AssetCatalogue::RegisterDataFile(const std::string& key, std::filesystem::path relativePath) {
    entries_[key] = Entry{nullptr, std::move(relativePath), nullptr, std::nullopt};
}

void AssetCatalogue::RegisterData(const std::string& key, nlohmann::json value) {
    entries_[key] = Entry{nullptr, std::nullopt,
                          std::make_shared<const nlohmann::json>(std::move(value)), std::nullopt};
}

void AssetCatalogue::RegisterScene(const std::string& key, std::string sceneName) {
    entries_[key] = Entry{nullptr, std::nullopt, nullptr, std::move(sceneName)};
}

void AssetCatalogue::InitializeAsync(std::function<void(bool)> done) {
    engine_.mainThread().Enqueue([this, done = std::move(done)] {
        // The flag is read when the task runs, not when it is queued, and initialized_ is set
        // before the callback so that the callback already sees the new state.
        bool ok = !initializeFails_;
        initialized_ = ok;
        if (!ok)
            Log::Error("Asset catalogue initialisation failed");
        if (done)
            done(ok);
    });
}

void AssetCatalogue::LoadAsync(const std::string& key,
                               std::function<void(std::optional<Asset>)> done) {
    engine_.mainThread().Enqueue([this, key, done = std::move(done)] {
        auto asset = Load(key);
        if (done)
            done(std::move(asset));
    });
}

std::optional<Asset> AssetCatalogue::Load(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Log::Error("Asset not found for key: " + key);
        return std::nullopt;
    }
    Entry& entry = it->second;
    // Entries given in memory and files already parsed skip the read. A failed read leaves data
    // null, so the next Load tries the file again.
    if (entry.path && !entry.data) {
        if (contentFolder_.empty()) {
            Log::Error("No content folder to read the asset file of key " + key);
            return std::nullopt;
        }
        std::filesystem::path file = contentFolder_ / *entry.path;
        std::ifstream in(file);
        if (!in) {
            Log::Error("Asset file missing for key " + key + ": " + file.string());
            return std::nullopt;
        }
        try {
            entry.data = std::make_shared<const nlohmann::json>(nlohmann::json::parse(in));
        } catch (const nlohmann::json::exception& e) {
            Log::Error("Asset file unreadable for key " + key + ": " + e.what());
            return std::nullopt;
        }
    }
    // The asset shares ownership of its data and prefab, so it stays usable after the key is
    // registered anew. For a scene key both pointers are null.
    return Asset{key, entry.data, entry.prefab};
}

std::shared_ptr<AsyncOperation> AssetCatalogue::LoadSceneAsync(const std::string& key,
                                                               bool activateOnLoad, int priority) {
    auto it = entries_.find(key);
    // A key registered as a prefab or as data is refused like an unknown one. The operation
    // returned is already finished, so OnCompleted on it runs the callback at once.
    if (it == entries_.end() || !it->second.sceneName) {
        Log::Error("No scene in the catalogue for key: " + key);
        return AsyncOperation::Failed();
    }
    auto operation = engine_.scenes().LoadSceneAsync(*it->second.sceneName);
    operation->allowSceneActivation = activateOnLoad;
    operation->priority = priority;
    return operation;
}

std::shared_ptr<const Prefab> AssetCatalogue::FindPrefab(const std::string& key) {
    auto asset = Load(key);
    if (!asset)
        return nullptr;
    // An unknown key has already been logged by Load, so this line is for keys that exist but hold
    // no prefab.
    if (!asset->prefab)
        Log::Error("Asset is not a prefab: " + key);
    return asset->prefab;
}

GameObject* AssetCatalogue::InstantiateByKey(const std::string& key, Transform* parent) {
    // The local pointer keeps the prefab alive during Instantiate, even if its key is registered
    // again meanwhile.
    auto prefab = FindPrefab(key);
    return prefab ? &Instantiate(*prefab, parent) : nullptr;
}

GameObject* AssetCatalogue::InstantiateByKey(const std::string& key, const Vector3& position,
                                             const Quaternion& rotation, Transform* parent) {
    auto prefab = FindPrefab(key);
    return prefab ? &Instantiate(*prefab, position, rotation, parent) : nullptr;
}

}  // namespace engine
