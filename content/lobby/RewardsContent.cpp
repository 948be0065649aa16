/*
 * Registers the rewards JSON file by name, then reads it under that name; if no value comes back,
 * a default-constructed RewardsContent is returned.
 */
#include "content/lobby/RewardsContent.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {

RewardsContent ReadRewardsContent() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile("LobbyRewards", "data/LobbyRewards.json");
    return ReadDataAsset<RewardsContent>("LobbyRewards").value_or(RewardsContent{});
}

}  // namespace Glimmets::Content
