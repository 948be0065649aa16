/*
 * Registers the progression JSON file under a name and reads it back by that name, so the
 * registration has to come before the read.
 */
#include "content/lobby/ProgressionContent.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {

ProgressionContent ReadProgressionContent() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile("LobbyProgression", "data/LobbyProgression.json");
    return ReadDataAsset<ProgressionContent>("LobbyProgression").value_or(ProgressionContent{});
}

}  // namespace Glimmets::Content
