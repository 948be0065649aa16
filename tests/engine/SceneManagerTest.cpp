/*
 * Checks how scenes are loaded, activated and unloaded. The fixture registers three scenes whose
 * build functions add recording behaviours, and a sceneLoaded listener writes to the same event
 * list, so the tests can compare the order of hooks and announcements. Requests return at once and
 * the work happens as the world steps, so results are read after a frame or a longer step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Shared by the behaviours and the listener, and emptied in the fixture's constructor.
std::vector<std::string> events;

class LifecycleRecorder : public Behaviour {
public:
    void Awake() override { events.push_back("Awake"); }
    void Start() override { events.push_back("Start"); }
};

// Records its disable and destroy hooks under its object's name.
class Teardown : public Behaviour {
public:
    void OnDisable() override { events.push_back(gameObject().name() + " disabled"); }
    void OnDestroy() override { events.push_back(gameObject().name() + " destroyed"); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // The body runs after the world member is built, so scenes() can be used here although the
    // world is declared last.
    SceneManagerTest() {
        events.clear();
        scenes().Register("Level", 1, [](Scene& scene) {
            scene.CreateGameObject("thing").AddComponent<LifecycleRecorder>();
        });
        scenes().Register("Other", 2, [](Scene& scene) { scene.CreateGameObject("other"); });
        scenes().Register("Pair", 3, [](Scene& scene) {
            scene.CreateGameObject("first").AddComponent<Teardown>();
            scene.CreateGameObject("second").AddComponent<Teardown>();
        });
        scenes().sceneLoaded.Add([](Scene& scene) { events.push_back("loaded " + scene.name()); });
    }
    SceneManager& scenes() { return world.engine().scenes(); }
    testing::TestWorld world;
};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = scenes().LoadSceneAsync("Level");
    op->allowSceneActivation = false;
    // Long enough for the load to finish if it were allowed to. Held back, it stops at 0.9.
    world.Step(2.0);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(events.empty());
    // A held scene can already be found by name, so finding it doesn't mean it is ready: isLoaded
    // has to be asked as well.
    ASSERT_NE(scenes().GetSceneByName("Level"), nullptr);
    EXPECT_FALSE(scenes().GetSceneByName("Level")->isLoaded());

    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    world.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    // The behaviour wakes while the scene is built, then the load is announced, and Start follows
    // within the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"Awake", "loaded Level", "Start"}));
}

TEST_F(SceneManagerTest, LoadsReadyInOneFrameActivateByPriority) {
    auto first = scenes().LoadSceneAsync("Level");
    auto urgent = scenes().LoadSceneAsync("Other");
    // Set after both requests were made. It outranks the order of asking, so "Other" is activated
    // first.
    urgent->priority = 100;
    world.Step(2.0);
    ASSERT_TRUE(first->isDone() && urgent->isDone());
    // "Other" has no recording behaviour and leaves only its announcement. The Start comes after
    // both scenes are loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Other", "Awake", "loaded Level", "Start"}));
}

TEST_F(SceneManagerTest, ProgressAdvancesOverSeveralFrames) {
    auto op = scenes().LoadSceneAsync("Level");
    std::vector<float> seen;
    // The limit of 100 frames keeps a load that never finishes from hanging the test.
    while (!op->isDone() && seen.size() < 100) {
        world.Frame();
        seen.push_back(op->progress());
    }
    EXPECT_GT(seen.size(), 5u);
    // Progress may stand still between frames but must not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(SceneManagerTest, ImmediateLoadCompletesWhileAnAsyncOneIsHeld) {
    auto held = scenes().LoadSceneAsync("Level");
    held->allowSceneActivation = false;
    // The held request came first, yet it must not block this one.
    ASSERT_TRUE(scenes().LoadScene("Other"));
    world.Frame();
    ASSERT_NE(scenes().GetSceneByName("Other"), nullptr);
    EXPECT_TRUE(scenes().GetSceneByName("Other")->isLoaded());
    EXPECT_FALSE(held->isDone());
}

TEST_F(SceneManagerTest, UnloadTearsDownAndActiveSceneChangeIsAnnounced) {
    scenes().LoadScene("Other");
    world.Frame();
    Scene* other = scenes().GetSceneByName("Other");
    // Shows after the unload whether the scene's object was really destroyed.
    Ref<GameObject> thing(other->GetRootGameObjects().front());

    std::vector<std::pair<Scene*, Scene*>> changes;
    scenes().activeSceneChanged.Add(
        [&](Scene* from, Scene* to) { changes.emplace_back(from, to); });
    // The scene that was active before the switch. It becomes active again once "Other" is
    // unloaded.
    Scene* test = scenes().GetActiveScene();
    scenes().SetActiveScene(*other);
    EXPECT_EQ(changes, (std::vector<std::pair<Scene*, Scene*>>{{test, other}}));

    auto op = scenes().UnloadSceneAsync("Other");
    world.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(thing);
    EXPECT_EQ(scenes().GetSceneByName("Other"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene(), test);
}

// A disable hook may still reach the scene's other objects: none is destroyed before all are
// disabled.
TEST_F(SceneManagerTest, UnloadDisablesEveryRootBeforeDestroyingAny) {
    scenes().LoadScene("Pair");
    world.Frame();
    // Drops what the load recorded, so that only the teardown is compared.
    events.clear();
    scenes().UnloadSceneAsync("Pair");
    world.Frame();
    // Both passes go through the roots in reverse order of creation.
    EXPECT_EQ(events, (std::vector<std::string>{"second disabled", "first disabled",
                                                "second destroyed", "first destroyed"}));
}

TEST_F(SceneManagerTest, UnknownSceneFailsWithAnError) {
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    // An unknown name still returns an operation, already done and marked as failed, so a caller
    // can wait on it as usual.
    auto op = scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(scenes().UnloadSceneAsync("Nowhere")->failed());
    // One error for each of the three refused calls.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace engine
