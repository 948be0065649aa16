/*
 * Keeps two test worlds alive in one process and checks that neither engine disturbs the other.
 * Collision worlds must keep their own pending moves, and the static Random, Time and PlayerPrefs
 * calls must reach the engine whose frame is running. The last test ends the newer engine and
 * expects the static calls to reach the older one again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Seeds the random generator at its start, then each frame draws a number and notes in the
// preferences which engine it runs in.
class Drawer : public Behaviour {
public:
    explicit Drawer(std::string engineName) : engineName_(std::move(engineName)) {}
    void Start() override { Random::InitState(7); }
    void Update() override {
        draws.push_back(Random::Range(0, 1000000));
        frames = Time::frameCount();
        PlayerPrefs::SetString("engine", engineName_);
    }

    std::vector<int> draws;
    int frames = 0;

private:
    std::string engineName_;
};

TEST(EnginesSideBySideTest, EachCollisionWorldSyncsTheTransformsMovedInItsEngine) {
    testing::TestWorld first;
    GameObject& ball = first.Create("ball");
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    PhysicsWorld& firstWorld = first.engine().Module<PhysicsWorld>();
    testing::TestWorld second;
    second.Create("other").AddComponent<SphereCollider>();

    ball.transform().SetPosition({10, 0, 0});
    // Syncing the second world must not use up the move still pending in the first. The probe sits
    // at the ball's new centre, so a hit shows that the move arrived there.
    second.engine().Module<PhysicsWorld>().SyncTransforms();
    QueryShape probe{ColliderShape::Sphere(0.1f), {10, 0, 0}};
    EXPECT_EQ(firstWorld.Overlap(probe, {}).size(), 1u);
}

TEST(EnginesSideBySideTest, FramesUseTheirOwnEnginesTimeRandomAndPreferences) {
    testing::TestWorld first;
    Drawer& firstDrawer = first.Create("drawer").AddComponent<Drawer>("first");
    testing::TestWorld second;
    Drawer& secondDrawer = second.Create("drawer").AddComponent<Drawer>("second");
    // Frames alternate so that a shared generator would show. Both start from seed 7, but with one
    // sequence the first drawer would get numbers 1 and 3 where it should get 1 and 2.
    for (int i = 0; i < 4; ++i) {
        first.Frame();
        second.Frame();
    }
    first.Frame();

    EXPECT_EQ(firstDrawer.frames, 5);
    EXPECT_EQ(secondDrawer.frames, 4);
    ASSERT_EQ(firstDrawer.draws.size(), 5u);
    // The first engine ran one frame more, so its fifth draw is left out of the comparison.
    EXPECT_EQ(std::vector<int>(firstDrawer.draws.begin(), firstDrawer.draws.end() - 1),
              secondDrawer.draws);
    EXPECT_EQ(first.prefs().GetString("engine"), "first");
    EXPECT_EQ(second.prefs().GetString("engine"), "second");
}

TEST(EnginesSideBySideTest, AnEngineKeepsItsClockAndPreferencesWhenALaterOneGoes) {
    testing::TestWorld first;
    { testing::TestWorld second; }
    EXPECT_EQ(&CurrentClock(), &first.clock());
    PlayerPrefs::SetInt("kept", 1);
    EXPECT_EQ(first.prefs().GetInt("kept"), 1);
}

}  // namespace
}  // namespace engine
