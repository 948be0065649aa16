/*
 * Puts the engine's asset catalogue behind a service: Begin initialises the catalogue and marks
 * the service ready on success, after which services waiting on it can begin. Assets come back as
 * a task, as a direct result or as a newly instantiated object.
 */
#include "foundation/startup/AssetLoaderService.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/routine/TaskCompletionSource.h"

namespace Glimmets {

engine::AssetCatalogue& AssetLoaderService::Catalogue() {
    return engine::Engine::Current().Module<engine::AssetCatalogue>();
}

void AssetLoaderService::Begin() {
    engine::Ref<AssetLoaderService> self(this);
    Catalogue().InitializeAsync([self](bool ok) {
        // The service may be destroyed before the answer comes, so self is tested first. A failed
        // initialisation does not mark it ready, and its dependents keep waiting.
        if (ok && self)
            self->SetReady();
    });
}

engine::Task<std::optional<engine::Asset>> AssetLoaderService::LoadAssetAsync(
    const std::string& key) {
    engine::TaskCompletionSource<std::optional<engine::Asset>> source;
    // The callback holds its own copy of the completion source, since the local one ends with this
    // call.
    Catalogue().LoadAsync(
        key, [source](std::optional<engine::Asset> asset) mutable { source.SetResult(asset); });
    return source.task();
}

std::optional<engine::Asset> AssetLoaderService::LoadAsset(const std::string& key) {
    return Catalogue().Load(key);
}

engine::Task<engine::GameObject*> AssetLoaderService::InstantiateAsync(const std::string& key,
                                                                       engine::Transform* parent) {
    engine::Ref<engine::Transform> parentRef(parent);
    auto asset = co_await LoadAssetAsync(key);
    // A null parent is allowed, but a parent that was given and then destroyed during the load
    // gives null instead of an object without its parent.
    if (!asset || !asset->prefab || (parent && !parentRef))
        co_return nullptr;
    co_return &engine::Instantiate(*asset->prefab, parentRef.Get());
}

std::shared_ptr<engine::AsyncOperation> AssetLoaderService::LoadScene(const std::string& key) {
    return Catalogue().LoadSceneAsync(key, false, kSceneLoadPriority);
}

}  // namespace Glimmets
