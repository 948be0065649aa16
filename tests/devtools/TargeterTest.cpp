/*
 * Takes one Targeter through acquiring a target, asking again, closing and then aiming at empty
 * ground, in a small test world. The target is a Dummy that counts hover calls, while the
 * Targeter's current and previous references and the indicator's position show the rest of its
 * state. The steps build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "devtools/prototype/Targeter.h"
#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets {
namespace {

class Dummy : public engine::Behaviour, public ITargetable {
public:
    int hovers = 0;
    int unhovers = 0;
    engine::GameObject& Object() override { return gameObject(); }
    void Targeted() override {}
    void UnTargeted() override {}
    void Hovered() override { ++hovers; }
    void UnHovered() override { ++unhovers; }
};

TEST(TargeterTest, TheSameTargetIsHoveredOnceAndRemembersItsLastAfterClose) {
    engine::testing::TestWorld world;
    auto& object = world.Create("Dummy");
    object.transform().SetPosition({1, 0, 0});
    object.AddComponent<engine::SphereCollider>();
    auto& dummy = object.AddComponent<Dummy>();
    auto& targeter = world.Create("Targeter").AddComponent<Targeter>();
    targeter._targetableLayers = {{~0, 1}};
    targeter.TargetIndicator = &world.Create("Indicator").transform();
    world.Frames(2);

    targeter.Initialize();
    targeter.SetTarget({0, 0});
    EXPECT_EQ(targeter.CurrentTarget.Get(), &dummy);
    targeter.SetTarget({0, 0});
    EXPECT_EQ(dummy.hovers, 1);
    EXPECT_EQ(targeter.TargetIndicator->position(), engine::Vector3(1, 0, 0));
    targeter.Close();
    EXPECT_EQ(dummy.unhovers, 1);
    EXPECT_FALSE(targeter.CurrentTarget);
    EXPECT_EQ(targeter._previousTarget.Get(), &dummy);

    // Nothing stands near x = 50, so this search finds no target: the reference kept by Close is
    // dropped, and the indicator goes to the aimed point, raised by 0.1.
    targeter.TargetPosition = {50, 0, 0};
    targeter.SetTarget({0, 0});
    EXPECT_FALSE(targeter._previousTarget);
    EXPECT_EQ(targeter.TargetIndicator->position(), engine::Vector3(50, 0.1f, 0));
}

}  // namespace
}  // namespace Glimmets
