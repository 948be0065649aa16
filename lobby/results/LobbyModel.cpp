/*
 * Turns a creature's asset code into an object in the scene: the catalogue record supplies a
 * template key, and the asset catalogue builds the object from it under the given parent.
 */
#include "lobby/results/LobbyModel.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/math/Quaternions.h"
#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/catalogue/GlimmetDataService.h"

namespace Glimmets::BattleEnd {

BaseSceneGlimmet* InstantiateLobbyModel(const std::string& assetCode, engine::Transform* parent) {
    const auto* glimmets = FindService<PvP::Data::GlimmetDataService>();
    // A missing service and an unknown code both end as nullopt, so they share the warning below
    // with a failed instantiation.
    const auto glimmet =
        glimmets ? glimmets->GetBaseSceneGlimmetWithAssetCode(assetCode) : std::nullopt;
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    engine::GameObject* object =
        glimmet ? catalogue.InstantiateByKey(glimmet->TemplateKey, parent) : nullptr;
    if (!object) {
        engine::Log::Warning("No lobby model for the creature " + assetCode);
        return nullptr;
    }
    // Clears whatever local transform the new object came with.
    object->transform().SetLocalRotation(engine::Quat::Identity());
    object->transform().SetLocalPosition(engine::Vector3(0.0f));
    object->transform().SetLocalScale(engine::Vector3(1.0f));
    return object->GetComponent<BaseSceneGlimmet>();
}

}  // namespace Glimmets::BattleEnd
