/*
 * Checks that creature animation controllers blend movement only when a run clip is given, and
 * that a skill reports its hit and its end in order. Controllers are built with short clips, so a
 * few steps of the world cover a whole animation.
 */
#include <gtest/gtest.h>

#include "devtools/prototype/GlimmetAnimationController.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/testing/TestWorld.h"

namespace Glimmets {
namespace {

class PrototypeAnimationTest : public ::testing::Test {
protected:
    // Works for any controller type with these animation fields. Without a run clip, _run keeps
    // its default value.
    template <class T>
    T& Make(bool withRun) {
        engine::BuildScope build;
        auto& object = world.Create("Creature");
        auto& controller = object.AddComponent<T>();
        controller._animation = &object.AddComponent<engine::AnimationPlayer>();
        controller._idle = {"Idle", 1, true};
        controller._walk = {"Walk", 1, true};
        if (withRun)
            controller._run = {"Run", 1, true};
        return controller;
    }

    engine::testing::TestWorld world;
};

TEST_F(PrototypeAnimationTest, WithoutARunClipThereIsNoBlendToMoveWith) {
    for (bool withRun : {true, false}) {
        auto& controller = Make<AnimationController>(withRun);
        // The mixer is set exactly when there is a run clip, so its truth value matches withRun.
        EXPECT_EQ(controller._movementMixer, withRun);
        EXPECT_TRUE(controller.IsIdle());
        // Without the mixer these calls are still accepted, but the creature does not count as
        // moving even after 30 frames.
        controller.StartMove();
        controller.Move(0.5f);
        world.Frames(30);
        EXPECT_EQ(controller.IsMoving(), withRun) << withRun;
    }
}

TEST_F(PrototypeAnimationTest, ASkillCallsItsHitThenItsEndAndLowersTheAttackLayer) {
    auto& controller = Make<GlimmetAnimationController>(true);
    controller._skill = {"Skill", 1, false};
    // The hit comes at 0.4 s and the clip lasts 1 s, so the check at 0.5 s sees the hit alone and
    // the one at 1.1 s sees both calls.
    controller._damageDelay = 0.4f;
    std::vector<std::string> calls;
    controller.UseSkill([&] { calls.push_back("hit"); }, [&] { calls.push_back("end"); });
    // Layer 1 carries the attack. Its weight is raised within UseSkill, before any step, and must
    // be back at 0 after the end so that it no longer covers the base layer.
    auto* layer = controller._animation->GetLayer(1);
    EXPECT_FLOAT_EQ(layer->weight(), 1);
    world.Step(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit"}));
    world.Step(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "end"}));
    EXPECT_FLOAT_EQ(layer->weight(), 0);
}

}  // namespace
}  // namespace Glimmets
