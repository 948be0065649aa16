/*
 * Cross-checks the authored trophy road items against three data files: the seeded trophies, the
 * display models and the creatures. Each file is read through the engine's asset catalogue into
 * typed records, and each item is then looked up in them by id, model or asset code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/lobby/TrophyRoadItemsContent.h"
#include "engine/AssetCatalogue.h"
#include "engine/testing/TestWorld.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/PvPAllGlimmets.h"
#include "online/protocol/TrophyRecords.h"
#include "online/trophy/AllItems.h"

namespace Glimmets::Content {
namespace {

using PvPBase::TrophyRoad::ItemPersistentData;

// Registers the file first so that the read can find it by name. A failed read is reported without
// stopping the test, and an empty T is returned.
template <class T>
T Read(const std::string& file) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile(file, "data/" + file);
    auto record = ReadDataAsset<T>(file);
    EXPECT_TRUE(record) << file;
    return record.value_or(T{});
}

// The authored item data name the seeded trophies as they are: the same type, a display model
// the road has for it or a catalogue creature, and one rarity decoration per rarity.
TEST(TrophyRoadItemsContentTest, ItemDataMatchTheSeededTrophiesModelsAndCreatures) {
    // Read asks for the current engine, so the world is created before the first read.
    engine::testing::TestWorld world;
    const TrophyRoadItemsContent content = ReadTrophyRoadItemsContent();
    const auto trophies = Read<std::vector<TrophyItemData>>("trophy_road.json");
    const auto models = Read<PvPBase::TrophyRoad::AllItems>("AllItems.json");
    const auto creatures = Read<std::vector<GlimmetContent>>("PvPAllGlimmets.json");
    // With no items the loop below would pass without checking anything.
    ASSERT_FALSE(content.ItemPersistentData.empty());

    std::set<int> rarities;
    // insert reports false for a rarity already present, so two bundles of one rarity fail here.
    for (const RarityBundleContent& bundle : content.rarityBundles)
        EXPECT_TRUE(rarities.insert(static_cast<int>(bundle.Rarity)).second);
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2}));

    for (const ItemPersistentData& item : content.ItemPersistentData) {
        SCOPED_TRACE(item.Id);
        const auto trophy = std::find_if(trophies.begin(), trophies.end(),
                                         [&](const TrophyItemData& t) { return t.id == item.Id; });
        // Stops the test before the end iterator is dereferenced.
        ASSERT_NE(trophy, trophies.end());
        EXPECT_EQ(trophy->type, item.ItemType);
        EXPECT_TRUE(rarities.contains(static_cast<int>(item.ItemRarity)));
        // An item without a creature code is shown by a model, found by type and model together.
        if (item.GlimmetAssetCode.empty()) {
            EXPECT_NE(models.GetModel(item.ItemType, item.Model), nullptr) << item.Model;
        } else {
            EXPECT_TRUE(std::any_of(creatures.begin(), creatures.end(), [&](const auto& c) {
                return c.PersistentData.AssetCode == item.GlimmetAssetCode;
            })) << item.GlimmetAssetCode;
        }
    }
}

}  // namespace
}  // namespace Glimmets::Content
