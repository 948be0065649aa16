#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Animator& animator = world.Create("Model").AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersByNameAndType) {
    animator.AddParameter("Visit", AnimatorParameterType::Bool);
    animator.AddParameter("Hit", AnimatorParameterType::Trigger);
    animator.AddParameter("Blend", AnimatorParameterType::Float);
    animator.AddParameter("Level", AnimatorParameterType::Int);
    animator.SetBool("Visit", true);
    animator.SetFloat("Blend", 0.5f);
    animator.SetInt("Level", 3);
    animator.SetTrigger("Hit");
    EXPECT_TRUE(animator.GetBool("Visit"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5f);
    EXPECT_EQ(animator.GetInt("Level"), 3);
    EXPECT_TRUE(animator.GetTrigger("Hit"));
    animator.ResetTrigger("Hit");
    EXPECT_FALSE(animator.GetTrigger("Hit"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0);

    animator.SetBool("Hit", true);  // a trigger, not a bool
    animator.SetTrigger("Jump");    // unknown
    EXPECT_FALSE(animator.GetTrigger("Hit"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 3);
    EXPECT_TRUE(
        world.log().Contains(LogLevel::Warning, "\"Hit\" on \"Model\" is a trigger, not a bool"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "\"Jump\" does not exist"));
}

TEST_F(AnimatorTest, SpeedAndEnabled) {
    animator.SetSpeed(0);
    animator.SetSpeed(INFINITY);
    EXPECT_FLOAT_EQ(animator.speed(), 0.0f);
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
