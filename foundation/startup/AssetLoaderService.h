#pragma once

#include <optional>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/AsyncOperation.h"
#include "engine/routine/Task.h"
#include "foundation/services/Service.h"

namespace Glimmets {

// Loads content from the asset catalogue by key; ready once the catalogue has initialised.
class AssetLoaderService : public ServiceT<AssetLoaderService> {
public:
    static constexpr int kSceneLoadPriority = 100;

    void Begin() override;

    // None when the key is unknown or the asset cannot be read.
    engine::Task<std::optional<engine::Asset>> LoadAssetAsync(const std::string& key);
    // Blocks until the asset is read.
    std::optional<engine::Asset> LoadAsset(const std::string& key);
    // A copy of the keyed template under parent, keeping its local placement; null on failure.
    engine::Task<engine::GameObject*> InstantiateAsync(const std::string& key,
                                                       engine::Transform* parent);
    // Loads the keyed catalogue scene additively, held before activation, at priority 100;
    // allowing activation completes it. A failed operation for a key that names no scene.
    std::shared_ptr<engine::AsyncOperation> LoadScene(const std::string& key);

private:
    engine::AssetCatalogue& Catalogue();
};

}  // namespace Glimmets
