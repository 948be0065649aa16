/*
 * Takes the fake player controller through one start: candidate points are laid out, Init is given
 * a player position, and the spawned object is checked for its place. The animator is then sampled
 * at two moments to show that it is switched on after the spawn and not with it.
 */
#include <gtest/gtest.h>

#include "devtools/prototype/FakePlayerImplementationController.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets {
namespace {

TEST(FakePlayerTest, TheFakePlayerStartsNearestThePlayerAndAnimatesAMomentLater) {
    engine::testing::TestWorld world;
    auto& controller =
        world.Create("Controller").AddComponent<FakePlayerImplementationController>();
    for (float x : {0.0f, 10.0f, 20.0f}) {
        auto& point = world.Create("Point");
        point.transform().SetPosition({x, 0, 0});
        controller._potentialStartingPoints.push_back(&point.transform());
    }
    // The builder must link root, fake player animator and engine animator, because the test later
    // reaches the animator through that chain.
    controller.FakePlayerTemplate = {"FakePlayer", [](engine::GameObject& root) {
                                         auto& animator = root.AddComponent<FakePlayerAnimator>();
                                         animator.Animator = &root.AddComponent<engine::Animator>();
                                         // Starts disabled, so a later enabled state can only come
                                         // from the controller.
                                         animator.Animator->SetEnabled(false);
                                         root.AddComponent<FakePlayerRoot>().FakePlayerAnimator =
                                             &animator;
                                     }};
    // From x = 12 the points at 0, 10 and 20 are 12, 2 and 8 away, so the one at 10 is chosen.
    controller.Init({12, 0, 0});
    ASSERT_TRUE(controller.FakePlayer);
    EXPECT_EQ(controller.FakePlayer->transform().position(), engine::Vector3(10, 0, 0));
    auto* animator = controller.FakePlayer->FakePlayerAnimator->Animator.Get();
    world.Step(0.5);
    EXPECT_FALSE(animator->enabled());
    world.Step(0.4);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FakePlayerAnimation", 0), 1);
}

}  // namespace
}  // namespace Glimmets
