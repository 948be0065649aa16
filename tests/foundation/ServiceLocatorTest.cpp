/*
 * Pins down the order in which ServiceLocator initialises and begins services, and what happens
 * when one is late, destroyed, duplicated or throws. Probe services write each Init, Begin and
 * Dispose to a shared journal, which the tests compare with the expected sequence. A test creates
 * its probes, sets their flags and callbacks, and then calls Resolve, which runs Init on them and
 * begins those that need not wait. The last tests cover lookup by class and the events, which are
 * services too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "foundation/events/Event.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {
namespace {

// Shared by all probes so that their calls interleave in true order. It outlives a single test, so
// the fixture empties it in its constructor.
std::vector<std::string> journal;

// A service whose dependencies and Begin behaviour each test sets.
class Probe : public Service {
public:
    std::string id;
    std::vector<Service*> waitsOn;
    // False means SetDependencies is not called at all. That differs from declaring an empty list,
    // which still puts the service among the waiting ones.
    bool declares = false;
    // Set to false to leave the service begun but not ready, until the test calls SetReady itself.
    bool readyInBegin = true;
    std::function<void()> onInit;
    std::function<void()> onBegin;

    // The entry is written before onInit runs, so an Init that throws still appears in the
    // journal.
    void Init() override {
        journal.push_back(id + ".Init");
        if (onInit)
            onInit();
        if (declares)
            SetDependencies(waitsOn);
    }
    void Begin() override {
        journal.push_back(id + ".Begin");
        // If this throws, SetReady below is not reached and the service stays unready.
        if (onBegin)
            onBegin();
        if (readyInBegin)
            SetReady();
    }
    void Dispose() override { journal.push_back(id + ".Dispose"); }
    std::string GetContextName() const override { return id; }
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    ServiceLocatorTest() {
        journal.clear();
        locator = &world.Create("locator").AddComponent<ServiceLocator>();
    }
    // Probes are configured before they wake, inside one build.
    Probe& Make(const std::string& id) {
        engine::BuildScope build;
        auto& probe = world.Create(id).AddComponent<Probe>();
        // Has to be set before the build scope closes: GetContextName returns it and it becomes
        // part of the service's key, as in "Probe_A". The flags can wait until after Make, because
        // they are first read during Resolve.
        probe.id = id;
        return probe;
    }
    engine::testing::TestWorld world;
    ServiceLocator* locator = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(ServiceLocatorTest, EmptyDependencyListBeginsInTheClosingWalk) {
    auto& a = Make("A");
    a.declares = true;
    Make("B");
    locator->Resolve();
    // B declared nothing and begins in the first pass. A declared an empty list, so it begins only
    // when the waiting services are gone through afterwards, although it was created first.
    EXPECT_EQ(journal, (Journal{"A.Init", "B.Init", "B.Begin", "A.Begin"}));
}

TEST_F(ServiceLocatorTest, SetReadyInBeginStartsAWaiterBeforeLaterServices) {
    auto& b = Make("B");
    auto& a = Make("A");
    Make("C");
    b.declares = true;
    b.waitsOn = {&a};
    locator->Resolve();
    // B is passed over while A is not ready. A's SetReady, called inside its own Begin, starts B
    // on the spot, ahead of C.
    EXPECT_EQ(journal, (Journal{"B.Init", "A.Init", "C.Init", "A.Begin", "B.Begin", "C.Begin"}));
}

TEST_F(ServiceLocatorTest, LateSetReadyBeginsTheWaiterWithinTheCall) {
    auto& a = Make("A");
    a.readyInBegin = false;
    auto& b = Make("B");
    b.declares = true;
    b.waitsOn = {&a};
    locator->Resolve();
    EXPECT_EQ(journal.back(), "A.Begin");
    // The count includes both A, begun but not ready, and B, still waiting. The key list names A
    // alone.
    EXPECT_EQ(locator->GetNotReadyServiceCount(), 2);
    EXPECT_EQ(locator->GetNotReadyServiceKeys(), (std::vector<std::string>{"Probe_A"}));
    a.SetReady();
    EXPECT_EQ(journal.back(), "B.Begin");
}

TEST_F(ServiceLocatorTest, ReadinessDuringAWalkRepeatsTheWalk) {
    // Waiting list order: [X waits on Y, Y waits on Z]; the walk goes backwards, so Y begins first
    // and X (visited earlier) needs the repeated walk.
    auto& z = Make("Z");
    z.readyInBegin = false;
    auto& x = Make("X");
    auto& y = Make("Y");
    x.declares = true;
    x.waitsOn = {&y};
    y.declares = true;
    y.waitsOn = {&z};
    locator->Resolve();
    // Drops the start-up entries, so what remains is the work done inside z.SetReady().
    journal.clear();
    z.SetReady();
    EXPECT_EQ(journal, (Journal{"Y.Begin", "X.Begin"}));
}

TEST_F(ServiceLocatorTest, DestroyedWaiterIsNeverBegunAndQuitSkipsDispose) {
    auto& a = Make("A");
    a.readyInBegin = false;
    auto& b = Make("B");
    b.declares = true;
    b.waitsOn = {&a};
    auto& c = Make("C");
    locator->Resolve();
    engine::DestroyImmediate(&b.gameObject());
    a.SetReady();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Begin"), 0);
    // The last entry is still the one from B's destruction, so A becoming ready began nothing.
    EXPECT_EQ(journal.back(), "B.Dispose");
    EXPECT_EQ(locator->Get<Probe>("B"), nullptr);

    world.engine().Quit();
    engine::DestroyImmediate(&c.gameObject());
    // After Quit, destroying a service still takes it out of lookup but no longer calls its
    // Dispose.
    EXPECT_EQ(journal.back(), "B.Dispose");
    EXPECT_EQ(locator->Get<Probe>("C"), nullptr);
}

TEST_F(ServiceLocatorTest, DuplicateIsRefusedAndItsDestructionKeepsTheRegisteredOne) {
    auto& first = Make("A");
    auto& duplicate = Make("A");
    // The second "A" is refused as soon as it is created, before Resolve, which is why the journal
    // holds a single Init and Begin.
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "same key"));
    locator->Resolve();
    EXPECT_EQ(journal, (Journal{"A.Init", "A.Begin"}));
    engine::DestroyImmediate(&duplicate.gameObject());
    // Both objects share a key, so removal has to check which service is registered and not just
    // erase by key.
    EXPECT_EQ(locator->Get<Probe>("A"), &first);
}

TEST_F(ServiceLocatorTest, AThrowingInitOrBeginLeavesTheOthersStartedOnce) {
    struct Case {
        const char* name;
        bool throwsInInit;
        Journal journal;
    };
    const Case cases[] = {
        // A service whose Init failed is never begun.
        {"Init", true, {"A.Init", "B.Init", "B.Begin"}},
        {"Begin", false, {"A.Init", "B.Init", "A.Begin", "B.Begin"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        world.log().Clear();
        auto& a = Make("A");
        auto boom = [] { throw std::runtime_error("boom"); };
        (c.throwsInInit ? a.onInit : a.onBegin) = boom;
        auto& b = Make("B");
        locator->Resolve();
        // Resolving again must not retry the failed service or start B a second time.
        locator->Resolve();
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "boom")) << c.name;
        EXPECT_TRUE(b.IsReady()) << c.name;
        // Both probes go so that the next case can use the keys "A" and "B" again. Whatever their
        // destruction writes is cleared at the top of the loop.
        engine::DestroyImmediate(&a.gameObject());
        engine::DestroyImmediate(&b.gameObject());
    }
}

class Animal : public Service {};
class Dog : public Animal {};

TEST_F(ServiceLocatorTest, LookUpIsByTheExactClass) {
    world.Create("dog").AddComponent<Dog>();
    EXPECT_NE(locator->Get<Dog>(), nullptr);
    // Dog derives from Animal, but lookup does not consider base classes.
    EXPECT_EQ(locator->Get<Animal>(), nullptr);
    EXPECT_EQ(locator->GetServiceCount(), 1);
}

class NumberEvent : public Event<int, NumberEvent> {};

struct Counter {
    std::vector<int> seen;
    void OnNumber(int n) { seen.push_back(n); }
};

TEST_F(ServiceLocatorTest, EventsFireInOrderAndMatchMethodListeners) {
    auto& event = world.Create("events").AddComponent<NumberEvent>();
    locator->Resolve();
    EXPECT_TRUE(event.IsReady());
    EXPECT_NE(locator->Get<NumberEvent>(), nullptr);

    Counter counter;
    event.Subscribe(&counter, &Counter::OnNumber);
    // The same method is subscribed twice on purpose: one Fire calls it twice, and the single
    // UnSubscribe further down removes both.
    event.Subscribe(&counter, &Counter::OnNumber);
    std::vector<int> late;
    // Declared ahead of the lambda, which captures it by reference and reads it during Fire, by
    // which time Subscribe has filled it in.
    engine::ListenerToken self = 0;
    self = event.Subscribe([&](int n) {
        late.push_back(n);
        event.UnSubscribe(self);
        // A listener added during a Fire is not called in that round. It first hears Fire(2) and
        // records 100 + 2 = 102, while the outer listener has already removed itself.
        event.Subscribe([&](int m) { late.push_back(100 + m); });
    });
    event.Fire(1);
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(late, (std::vector<int>{1}));
    event.UnSubscribe(&counter, &Counter::OnNumber);
    event.Fire(2);
    EXPECT_EQ(counter.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(late, (std::vector<int>{1, 102}));
}

}  // namespace
}  // namespace Glimmets
