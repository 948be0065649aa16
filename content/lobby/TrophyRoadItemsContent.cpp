/*
 * Registers the trophy road's data file and reads it back by name, giving default content when the
 * read yields no value.
 */
#include "content/lobby/TrophyRoadItemsContent.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {

TrophyRoadItemsContent ReadTrophyRoadItemsContent() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // The name has to be registered before the read below, which uses the same one.
    catalogue.RegisterDataFile("TrophyRoadItems", "data/TrophyRoadItems.json");
    return ReadDataAsset<TrophyRoadItemsContent>("TrophyRoadItems")
        .value_or(TrophyRoadItemsContent{});
}

}  // namespace Glimmets::Content
