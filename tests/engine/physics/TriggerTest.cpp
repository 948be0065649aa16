/*
 * Checks when trigger calls are raised, to whom and in what order, as objects move, leave the
 * world, change layer or are destroyed inside a callback. Probes on both sides of a pair append
 * lines to one shared list, and a test empties it with Take after each step, so an expectation
 * covers only the calls since the last Take. The world runs one fixed step per frame, which makes
 * a call to Frame equal to one trigger check. Most expectations compare order too, the zone's call
 * coming before the ball's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::AddSphere;
using testing::Place;

// Shared by the probes of all tests and worlds in here, so it has to be emptied before a new scene
// starts recording.
std::vector<std::string> events;

// Records each trigger call as "<own object> <call> <other object>".
class TriggerProbe : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerStay(Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }

private:
    void Record(const char* call, Collider& other) {
        events.push_back(gameObject().name() + " " + call + " " + other.gameObject().name());
    }
};

// A trigger zone at the origin and a ball with a sphere collider well outside it.
class TriggerTest : public ::testing::Test {
protected:
    // The zone reaches from -2 to 2 on each axis and the ball has radius 0.5, so at x = 10 they
    // are far apart. Each carries a probe, so one contact gives two lines.
    TriggerTest() {
        events.clear();
        GameObject& zoneObject = Place(world, "zone", {0, 0, 0}, "SafeZone");
        zone = &AddBox(zoneObject, {4, 4, 4});
        zone->SetIsTrigger(true);
        zoneObject.AddComponent<TriggerProbe>();
        ball = &Place(world, "ball", {10, 0, 0}, "Player");
        AddSphere(*ball, 0.5f);
        ball->AddComponent<TriggerProbe>();
    }

    // At x = 1 the ball is wholly inside the zone. The frame is needed because the enter is raised
    // by the step, not by the move.
    void MoveBallIn() {
        ball->transform().SetPosition({1, 0, 0});
        world.Frame();
    }
    // Hands over the recorded calls and leaves the list empty in one go.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // One fixed step per frame.
    testing::TestWorld world{0.02f};
    BoxCollider* zone;
    GameObject* ball;
};

const std::vector<std::string> kEnter = {"zone enter ball", "ball enter zone"};
const std::vector<std::string> kStay = {"zone stay ball", "ball stay zone"};
const std::vector<std::string> kExit = {"zone exit ball", "ball exit zone"};

// The calls of two pairs that look alike.
std::vector<std::string> Twice(const std::vector<std::string>& calls) {
    // Repeats the whole sequence instead of doubling each line, because one pair finishes both its
    // calls before the next begins.
    std::vector<std::string> twice = calls;
    twice.insert(twice.end(), calls.begin(), calls.end());
    return twice;
}

TEST_F(TriggerTest, EnterStayAndExitAsAnObjectMovesInAndOut) {
    world.Frame();
    EXPECT_TRUE(Take().empty());
    MoveBallIn();
    EXPECT_EQ(Take(), kEnter);
    world.Frame();
    EXPECT_EQ(Take(), kStay);
    // The ball's near side is at 2.4 - 0.5 = 1.9, just inside the face at 2.
    ball->transform().SetPosition({2.4f, 0, 0});  // still touching the zone's face
    world.Frame();
    EXPECT_EQ(Take(), kStay);
    ball->transform().SetPosition({-10, 0, 0});
    world.Frame();
    EXPECT_EQ(Take(), kExit);
    world.Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, PassingThroughWithinOneFrameBetweenStepsIsNotSeen) {
    // Triggers are checked in the fixed step; a move in and out before it raises nothing.
    ball->transform().SetPosition({1, 0, 0});
    ball->transform().SetPosition({10, 0, 0});
    world.Frame();
    EXPECT_TRUE(Take().empty());
}

// One way for either side to leave the world while the two overlap.
struct LeaveCase {
    const char* name;
    void (*leave)(GameObject& ball, BoxCollider& zone);
    const char* remaining;  // the object still found where both were
};

TEST_F(TriggerTest, LeavingTheWorldRaisesExitAtOnceAndLeavesQueries) {
    const LeaveCase cases[] = {
        {"ball collider disabled",
         [](GameObject& b, BoxCollider&) { b.GetComponent<SphereCollider>()->SetEnabled(false); },
         "zone"},
        {"ball deactivated", [](GameObject& b, BoxCollider&) { b.SetActive(false); }, "zone"},
        {"ball destroyed", [](GameObject& b, BoxCollider&) { DestroyImmediate(&b); }, "zone"},
        {"zone disabled", [](GameObject&, BoxCollider& z) { z.SetEnabled(false); }, "ball"},
        {"zone destroyed", [](GameObject&, BoxCollider& z) { DestroyImmediate(&z.gameObject()); },
         "ball"},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, since the cases disable or destroy their objects. The queries
        // below answer from this world: the fixture's own zone also covers the point but must not
        // be found.
        testing::TestWorld fresh{0.02f};
        events.clear();
        GameObject& zoneObject = Place(fresh, "zone", {0, 0, 0}, "SafeZone");
        auto& box = AddBox(zoneObject, {4, 4, 4});
        box.SetIsTrigger(true);
        zoneObject.AddComponent<TriggerProbe>();
        GameObject& b = Place(fresh, "ball", {1, 0, 0}, "Player");
        AddSphere(b, 0.5f);
        b.AddComponent<TriggerProbe>();
        fresh.Frame();
        ASSERT_EQ(Take(), kEnter);

        c.leave(b, box);
        // No frame has run since, so the exit is raised inside the call itself. Both sides hear
        // it, even one that is being destroyed.
        EXPECT_EQ(Take(), kExit);
        // The small sphere lies within both the ball and the zone, so exactly the one that stayed
        // must be found.
        auto found = Physics::OverlapSphere({1, 0, 0}, 0.1f);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]->gameObject().name(), c.remaining);
        // Later steps must not repeat the exit or go on with the stay.
        fresh.Frames(2);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(TriggerTest, DeferredDestroyRaisesExitAtTheEndOfTheFrame) {
    MoveBallIn();
    Take();
    // Only marks the ball: the step of the coming frame still finds the pair and raises stay, and
    // the exit follows in the same frame. The ball pointer must not be used after that frame.
    Destroy(ball);
    EXPECT_TRUE(Take().empty());
    world.Frame();
    std::vector<std::string> expected = kStay;
    expected.insert(expected.end(), kExit.begin(), kExit.end());
    EXPECT_EQ(Take(), expected);
}

TEST_F(TriggerTest, ReenablingInsideRaisesEnterAgain) {
    MoveBallIn();
    Take();
    auto* collider = ball->GetComponent<SphereCollider>();
    collider->SetEnabled(false);
    EXPECT_EQ(Take(), kExit);
    // Disabling raised the exit at once, but the new enter waits for the next step.
    collider->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(Take(), kEnter);
}

TEST_F(TriggerTest, DisabledBehavioursStillHearTriggers) {
    ball->GetComponent<TriggerProbe>()->SetEnabled(false);
    MoveBallIn();
    EXPECT_EQ(Take(), kEnter);
}

TEST_F(TriggerTest, IgnoredLayerPairsAndSolidPairsRaiseNothing) {
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("SafeZone"),
                                  LayerMask::NameToLayer("Player"));
    MoveBallIn();
    EXPECT_TRUE(Take().empty());
    // The ball is still inside when the pair is allowed again, so the next step treats it as newly
    // entered.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("SafeZone"),
                                  LayerMask::NameToLayer("Player"), false);
    world.Frame();
    EXPECT_EQ(Take(), kEnter);

    // A solid pair raises no trigger calls, so losing the trigger flag ends the contact, here by
    // the next step.
    zone->SetIsTrigger(false);
    world.Frame();
    EXPECT_EQ(Take(), kExit);
}

TEST_F(TriggerTest, TwoTriggersMeetOnce) {
    // Both colliders are triggers now, yet each side must hear a single enter.
    ball->GetComponent<SphereCollider>()->SetIsTrigger(true);
    MoveBallIn();
    EXPECT_EQ(Take(), kEnter);
}

TEST_F(TriggerTest, ACharacterHearsEachTriggerOncePerCollider) {
    GameObject& hero = Place(world, "hero", {-10, 0, 0}, "Player");
    // The controller is a collider as well, so with the hit-box the hero has two. Both report the
    // name "hero", which is why every call is expected twice.
    auto& controller = hero.AddComponent<CharacterController>();
    AddSphere(hero, 0.6f);  // the hit-box
    hero.AddComponent<TriggerProbe>();
    // Raises nothing while the hero is outside; any call it did raise would show up in the next
    // Take.
    world.Frame();

    controller.Move({10, 0, 0});
    world.Frame();
    EXPECT_EQ(Take(), Twice({"zone enter hero", "hero enter zone"}));
    world.Frame();
    EXPECT_EQ(Take(), Twice({"zone stay hero", "hero stay zone"}));
    controller.Move({-10, 0, 0});
    world.Frame();
    EXPECT_EQ(Take(), Twice({"zone exit hero", "hero exit zone"}));
}

// Destroys the other object when it enters.
class Crusher : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.gameObject()); }
};

TEST_F(TriggerTest, ACallbackMayDestroyTheOtherObject) {
    // Joins the zone after its probe, so the enter is recorded before the ball goes.
    zone->gameObject().AddComponent<Crusher>();
    MoveBallIn();
    // The zone heard the enter, then the ball was destroyed: its exit reached the zone, and the
    // ball heard nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter ball", "zone exit ball"}));
    // The ball no longer exists, so this step must raise neither a stay nor a second exit.
    world.Frame();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine
