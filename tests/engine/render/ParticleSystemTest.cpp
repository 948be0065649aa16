/*
 * Drives a parent and a child particle system frame by frame and checks when they play, when their
 * particles are still alive and when a stop action destroys the object. Playing and being alive
 * are separate states: emission ends first, and the particles live out their time unless a stop
 * clears them. At a quarter second a frame, the times used are mostly whole numbers of frames, so
 * the tests can name the exact frame of a change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// An effect with a child effect, neither playing on its own; frames of a quarter second.
class ParticleSystemTest : public ::testing::Test {
protected:
    // Clears playOnAwake while the BuildScope is still open, so the flag is off before activation
    // can act on it. The tests then decide when a system starts.
    static ParticleSystem& AddIdle(GameObject& object) {
        BuildScope build;
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        return system;
    }

    testing::TestWorld world{0.25f};
    // The world must be declared first, and the parent before the child that is created under it.
    GameObject& rootObject = world.Create("Sparks");
    ParticleSystem& root = AddIdle(rootObject);
    GameObject& childObject = world.Create("Glow", &rootObject);
    ParticleSystem& child = AddIdle(childObject);
};

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsAfterItsDuration) {
    root.SetLoop(false);
    root.SetDuration(1.0f);
    root.SetStartLifetime(0.5f);
    root.Play(false);
    EXPECT_TRUE(root.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    // Three frames make 0.75 s of the 1 s duration; the fourth reaches it and ends the emission.
    world.Frames(3);
    EXPECT_TRUE(root.isPlaying());
    EXPECT_FLOAT_EQ(root.time(), 0.75f);
    world.Frame();
    EXPECT_FALSE(root.isPlaying());
    EXPECT_TRUE(root.isAlive()) << "particles outlive the emission";
    // Particles live 0.5 s, so the last ones are gone two frames after the emission ends.
    world.Frames(2);
    EXPECT_FALSE(root.isAlive());
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStopped) {
    root.SetDuration(0.5f);
    root.Play(false);
    // Nine frames are 2.25 s: four whole loops of 0.5 s and 0.25 s into the fifth.
    world.Frames(9);
    EXPECT_TRUE(root.isPlaying());
    EXPECT_FLOAT_EQ(root.time(), 0.25f);
    root.Play(false);  // already playing: no restart
    EXPECT_EQ(root.playCount(), 1);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildren) {
    root.Play();
    EXPECT_TRUE(child.isPlaying());
    // The first argument takes in the children, the second clears the particles. Without clearing,
    // the child has stopped but is still alive.
    root.Stop(true, false);
    EXPECT_FALSE(root.isPlaying());
    EXPECT_TRUE(child.isAlive());
    root.Play();
    root.Stop(true, true);
    EXPECT_FALSE(root.isAlive());
    EXPECT_FALSE(child.isAlive());
    // The second Play found the child stopped, though still alive, so it counted as a new play.
    EXPECT_EQ(child.playCount(), 2);
}

TEST_F(ParticleSystemTest, ActivationPlaysAndDeactivationClears) {
    root.playOnAwake = true;
    rootObject.SetActive(false);
    root.Play();
    EXPECT_FALSE(root.isPlaying()) << "an inactive system does not play";
    rootObject.SetActive(true);
    EXPECT_TRUE(root.isPlaying());
    // The child became active along with its parent, but its own playOnAwake is off.
    EXPECT_FALSE(child.isPlaying());
    rootObject.SetActive(false);
    EXPECT_FALSE(root.isAlive());
}

TEST_F(ParticleSystemTest, TheDestroyStopActionRemovesAOneShotCopyOnceItsParticlesDie) {
    Prefab burst{"Burst", [](GameObject& root) {
                     auto& system = root.AddComponent<ParticleSystem>();
                     system.SetLoop(false);
                     system.SetDuration(0.5f);
                     system.SetStartLifetime(0.5f);
                     system.stopAction = ParticleSystemStopAction::Destroy;
                 }};
    Ref<GameObject> copy(Instantiate(burst));
    // Emission and lifetime add up to 1 s, or four frames, so the copy is still there after three.
    // The Ref turns false once its object is destroyed.
    world.Frames(3);
    EXPECT_TRUE(copy) << "particles still alive";
    world.Frame();
    EXPECT_FALSE(copy);

    // A stop by hand ends the play too; disabling, or a play that loops on, does not.
    root.stopAction = child.stopAction = ParticleSystemStopAction::Destroy;
    Ref<GameObject> sparks(rootObject), glow(childObject);
    // The child's play is cut off by deactivation, which must not set off its Destroy action. It
    // does not start again on activation, so the child lasts through the 30 frames.
    child.Play();
    childObject.SetActive(false);
    childObject.SetActive(true);
    root.Play(false);
    world.Frames(30);
    EXPECT_TRUE(glow);
    EXPECT_TRUE(root.isPlaying());
    root.Stop(false, true);
    world.Frame();
    EXPECT_FALSE(sparks);
}

TEST_F(ParticleSystemTest, DurationIsClamped) {
    struct Case {
        float set;
        float expected;
    };
    for (auto [set, expected] :
         {Case{2.0f, 2.0f}, Case{0.0f, 0.05f}, Case{-3.0f, 0.05f}, Case{1e9f, 100000.0f}}) {
        root.SetDuration(set);
        EXPECT_FLOAT_EQ(root.duration(), expected) << set;
    }
    // NaN is refused and the previous value stays: 100000, left by the last case above.
    root.SetDuration(NAN);
    EXPECT_FLOAT_EQ(root.duration(), 100000.0f);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "duration is not a number"));
}

}  // namespace
}  // namespace engine
