/*
 * Checks when a behaviour's hooks run and in what order, from creation through activation and
 * destruction. Probes append their id and the hook's name to one shared list, which the tests
 * compare after each action and clear between stages. Some hooks run inside the call that causes
 * them, others only when the world runs a frame, so the place of each comparison matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Outlives the single tests, so the fixture clears it before each one.
std::vector<std::string> calls;

class Probe : public Behaviour {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    // Builds entries such as "p.Awake" from the id "p" and the hook's name.
    void Record(const char* hook) { calls.push_back(id_ + "." + hook); }
    std::string id_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // A parent "p" with a child "c", both with a probe, built as one unit.
    GameObject& BuildPair() {
        // Lasts until the function returns. The Awake and OnEnable calls of both probes have been
        // made by the time the caller looks.
        BuildScope build;
        GameObject& parent = world.Create("p");
        parent.AddComponent<Probe>("p");
        GameObject& child = world.Create("c", &parent);
        child.AddComponent<Probe>("c");
        return parent;
    }
    testing::TestWorld world;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HookOrderThroughActivateDeactivateAndDestroy) {
    GameObject& parent = BuildPair();
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));

    calls.clear();
    world.Frame();
    EXPECT_EQ(calls, (Calls{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate",
                            "c.LateUpdate"}));

    calls.clear();
    parent.SetActive(false);
    // Switching off goes from child to parent, the reverse of switching on.
    EXPECT_EQ(calls, (Calls{"c.OnDisable", "p.OnDisable"}));

    calls.clear();
    world.Frame();
    EXPECT_TRUE(calls.empty());

    calls.clear();
    parent.SetActive(true);
    // Awake is not repeated on reactivation, and neither is Start in the frame that follows.
    EXPECT_EQ(calls, (Calls{"p.OnEnable", "c.OnEnable"}));

    calls.clear();
    Ref<GameObject> handle(parent);
    Destroy(&parent);
    // Destroy is deferred, so the handle stays valid and the pair still gets a full round of
    // updates before its teardown hooks.
    EXPECT_TRUE(handle);
    world.Frame();
    // The teardown goes through the whole pair twice: both are disabled, child first, and only
    // then is either destroyed.
    EXPECT_EQ(calls, (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable",
                            "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject& object = world.Create("o");
    // Must come before AddComponent, because on an active object the probe would wake as soon as
    // it is added.
    object.SetActive(false);
    object.AddComponent<Probe>("o");
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    EXPECT_EQ(calls, (Calls{"o.Awake", "o.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateEvenWhenEnabledLate) {
    GameObject& object = world.Create("o");
    auto& probe = object.AddComponent<Probe>("o");
    probe.SetEnabled(false);
    world.Frame();
    // Awake and OnEnable ran within AddComponent, before the probe was disabled. Start waits for a
    // frame in which the probe is enabled.
    EXPECT_EQ(calls, (Calls{"o.Awake", "o.OnEnable", "o.OnDisable"}));

    calls.clear();
    probe.SetEnabled(true);
    world.Frames(2);
    // Over two frames Start appears once, ahead of the first Update.
    EXPECT_EQ(calls, (Calls{"o.OnEnable", "o.Start", "o.Update", "o.LateUpdate", "o.Update",
                            "o.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedComponentHandleGoesNullAndObjectStays) {
    GameObject& object = world.Create("o");
    auto& probe = object.AddComponent<Probe>("o");
    Ref<Probe> handle(probe);
    DestroyImmediate(&probe);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    // No frame has run: DestroyImmediate calls both teardown hooks before it returns.
    EXPECT_EQ(calls, (Calls{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject& object = world.Create("o");
    Ref<GameObject> handle(object);
    Destroy(&object, 0.5f);
    // After 0.4 the delay of 0.5 has not passed; the further 0.2 brings the time to 0.6, and the
    // object goes.
    world.Step(0.4);
    EXPECT_TRUE(handle);
    world.Step(0.2);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
