/*
 * Checks how a material keeps colours by property name and how renderers share, copy and slot
 * materials. The fixture puts one material on two renderers, so a change made through one can be
 * read back through the other. Asking a renderer for its own material breaks that link by making a
 * copy, and the tests follow which renderer points where afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Two renderers sharing one material.
class MaterialTest : public ::testing::Test {
protected:
    // Runs after the member initialisers, so the material and both renderers already exist.
    MaterialTest() {
        first.SetSharedMaterial(shared);
        second.SetSharedMaterial(shared);
    }

    // Must stay above the two references, whose initialisers create objects in it.
    testing::TestWorld world;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Skin");
    MeshRenderer& first = world.Create("First").AddComponent<MeshRenderer>();
    MeshRenderer& second = world.Create("Second").AddComponent<MeshRenderer>();
};

TEST_F(MaterialTest, ColourPropertiesByName) {
    Material material("Body");
    EXPECT_EQ(material.color(), Color::white);
    material.SetColor(Material::kEmissionColor, {1, 0.38f, 0.38f, 1});
    material.SetColor(Color::red);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color(1, 0.38f, 0.38f, 1));
    EXPECT_EQ(material.GetColor("_Color"), Color::red);
    // A name that was not set reads as a default Color, so HasProperty is what tells unset from
    // set.
    EXPECT_EQ(material.GetColor("_RimColor"), Color());
    EXPECT_FALSE(material.HasProperty("_RimColor"));
}

TEST_F(MaterialTest, SharedChangesReachEveryRendererAndInstancesOnlyTheirOwn) {
    first.sharedMaterial()->SetColor(Color::blue);
    EXPECT_EQ(second.sharedMaterial()->color(), Color::blue);

    auto own = first.material();
    EXPECT_EQ(own, first.material()) << "the copy is made once";
    EXPECT_EQ(own->name(), "Skin (Instance)");
    own->SetColor(Color::green);
    EXPECT_EQ(shared->color(), Color::blue);
    EXPECT_EQ(first.sharedMaterial(), own);
    EXPECT_EQ(second.sharedMaterial(), shared);

    // With no material assigned, material() still hands one out, and it takes up a slot: the count
    // becomes 1.
    auto& bare = world.Create("Bare").AddComponent<MeshRenderer>();
    ASSERT_NE(bare.material(), nullptr);
    EXPECT_EQ(bare.materialCount(), 1);
}

TEST_F(MaterialTest, MaterialSlotsReplaceAllSetOneAndCheckTheIndex) {
    auto glow = std::make_shared<Material>("Glow");
    first.SetMaterials({shared, glow});
    EXPECT_EQ(first.materialCount(), 2);
    first.SetMaterial(1, shared);
    EXPECT_EQ(first.GetMaterial(1), shared);
    // Two slots make index 2 one past the end. This call and the read at -1 warn once each, which
    // gives the count of 2.
    first.SetMaterial(2, glow);
    EXPECT_EQ(first.GetMaterial(-1), nullptr);
    EXPECT_EQ(first.materialCount(), 2);
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"First\" has no material slot 2"));
}

TEST_F(MaterialTest, SpriteRendererHoldsItsSpriteColourAndEnabledFlag) {
    auto& sprite = world.Create("Shadow").AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.color(), Color::white);
    EXPECT_EQ(sprite.sprite(), "");
    sprite.SetSprite("shadow_blob");
    sprite.SetColor(Color::white.WithAlpha(0.5f));
    sprite.SetEnabled(false);
    EXPECT_EQ(sprite.sprite(), "shadow_blob");
    EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);
    // The object itself is active, so the false comes from the component's flag.
    EXPECT_FALSE(sprite.isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
