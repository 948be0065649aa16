/*
 * Checks how trophy road items look when locked and unlocked, and which decoration their rarity
 * adds. A model with renderers changes their materials; one without switches between two child
 * objects instead. The rarity test works apart from the fixture, on a controller with its own
 * bundles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "lobby/trophy_road/ItemModel.h"
#include "lobby/trophy_road/ItemRarityController.h"

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

// Members are built in the order declared: the world first, then the model, then its two children,
// which need the model as parent.
struct ModelFixture {
    engine::testing::TestWorld world;
    ItemModel& model = world.Create("Model").AddComponent<ItemModel>();
    engine::GameObject& locked = world.Create("Locked", &model.gameObject());
    engine::GameObject& unlocked = world.Create("Default", &model.gameObject());

    ModelFixture() {
        model.LockedObject = locked;
        model.DefaultObject = unlocked;
        model.LockedMat = std::make_shared<engine::Material>("Locked");
        model.DefaultMat = std::make_shared<engine::Material>("Default");
    }
};

TEST(ItemModelTest, AModelWithoutRenderersSwapsItsObjects) {
    ModelFixture f;
    f.model.Lock();
    EXPECT_TRUE(f.locked.activeSelf());
    EXPECT_FALSE(f.unlocked.activeSelf());
    f.model.Unlock();
    EXPECT_FALSE(f.locked.activeSelf());
    EXPECT_TRUE(f.unlocked.activeSelf());
}

TEST(ItemModelTest, AModelWithRenderersChangesMaterialsAndLeavesTheObjectsAsAuthored) {
    ModelFixture f;
    auto& renderer =
        f.world.Create("Mesh", &f.model.gameObject()).AddComponent<engine::MeshRenderer>();
    // One renderer in the list is enough to switch the model from swapping objects to swapping
    // materials.
    f.model.Renderers.emplace_back(renderer);
    f.model.Lock();
    EXPECT_EQ(renderer.sharedMaterial(), f.model.LockedMat);
    // Both objects stay active as created, although the model is locked.
    EXPECT_TRUE(f.locked.activeSelf());
    EXPECT_TRUE(f.unlocked.activeSelf());
    f.model.Unlock();
    EXPECT_EQ(renderer.sharedMaterial(), f.model.DefaultMat);
}

TEST(ItemModelTest, ARarityPlacesTheFirstMatchingDecorationOnly) {
    engine::testing::TestWorld world;
    auto& rarity = world.Create("Rarity").AddComponent<ItemRarityController>();
    // Two bundles share a rarity to show that the search stops at the first match.
    rarity._rarityBundles = {{ItemRarity::Rare, {"RareA", [](engine::GameObject&) {}}},
                             {ItemRarity::Rare, {"RareB", [](engine::GameObject&) {}}}};
    // Epic has no bundle and must add nothing, so it runs first, while the child count is still
    // zero.
    rarity.Init(ItemRarity::Epic);
    EXPECT_EQ(rarity.transform().childCount(), 0);
    rarity.Init(ItemRarity::Rare);
    ASSERT_EQ(rarity.transform().childCount(), 1);
    EXPECT_EQ(rarity.gameObject().children()[0]->name(), "RareA(Clone)");
}

}  // namespace
}  // namespace Glimmets::PvPBase::TrophyRoad
