/*
 * Checks two ways of handing over callbacks: a listener list that calls its entries at once, and a
 * queue that holds actions until it is drained. The list tests change the list, its owners or the
 * list object itself in the middle of a fire, and remove entries by token, by target and method,
 * or by owner. The thread tests add and post from several threads and look at the results after
 * joining them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/MainThreadQueue.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

TEST(ListenerListTest, AFireCallsTheListAsItStoodWhenTheFireBegan) {
    testing::TestWorld world;
    ListenerList<int> list;
    std::vector<std::string> calls;
    GameObject& doomed = world.Create("doomed");
    Ref<GameObject> doomedRef(doomed);
    // Declared before the first listener, which captures it by reference. The token is filled in
    // below, before the list is fired.
    ListenerToken removed = 0;
    list.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list.Remove(removed);
        list.Add([&](int) { calls.push_back("added during fire"); });
        // The handle reads null in the second fire, so the object is destroyed only once.
        if (GameObject* d = doomedRef.Get())
            DestroyImmediate(d);
    });
    removed = list.Add([&](int) { calls.push_back("removed during fire"); });
    list.Add([&](int) { calls.push_back("owner destroyed during fire"); }, &doomed);
    list.Add([&](int) { calls.push_back("last"); });

    list.Fire(1);
    // The removed entry still runs, since it was in the list when the fire began. The entry whose
    // owner died does not: owners are checked as each entry's turn comes.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "removed during fire", "last"}));
    calls.clear();
    list.Fire(2);
    // Each fire adds one more entry, but only the one from the first fire is called here.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "last", "added during fire"}));
}

struct Counter {
    int a = 0, b = 0;
    void A(int v) { a += v; }
    void B(int v) { b += v; }
};

// Global because a plain function has no target to count in. The test resets it before use.
int freeCalls = 0;
void CountFree(int v) {
    freeCalls += v;
}

TEST(ListenerListTest, RemovingByIdentityRemovesEverySubscriptionOfThatTargetAndMethod) {
    ListenerList<int> list;
    Counter first, second;
    freeCalls = 0;
    list.Add(&first, &Counter::A);
    list.Add(&first, &Counter::A);
    list.Add(&first, &Counter::B);
    list.Add(&second, &Counter::A);
    // Both spellings give the same function pointer, so one Remove takes out the two entries.
    list.Add(&CountFree);
    list.Add(CountFree);
    list.Fire(1);
    EXPECT_EQ(first.a, 2);

    EXPECT_EQ(list.Remove(&first, &Counter::A), 2u);
    EXPECT_EQ(list.Remove(&CountFree), 2u);
    // Removing what is no longer there is no error and reports 0.
    EXPECT_EQ(list.Remove(&first, &Counter::A), 0u);
    list.Fire(10);
    EXPECT_EQ(first.a, 2);
    // The entry for B stayed and got both fires: 1 + 10 = 11. The two entries for A on the same
    // target stopped at 2.
    EXPECT_EQ(first.b, 11);
    EXPECT_EQ(second.a, 11);
    EXPECT_EQ(freeCalls, 2);
    // Six entries were added and four removed.
    EXPECT_EQ(list.Count(), 2u);
}

class Listener : public Behaviour {
public:
    void OnValue(int v) { seen.push_back(v); }
    std::vector<int> seen;
};

TEST(ListenerListTest, RemovingAnOwnerRemovesAllItsEntriesAndAMethodsObjectOwnsIt) {
    testing::TestWorld world;
    ListenerList<int> list;
    GameObject& owner = world.Create("owner");
    GameObject& other = world.Create("other");
    auto& listener = owner.AddComponent<Listener>();
    int ownerCalls = 0, otherCalls = 0;
    list.Add([&](int) { ++ownerCalls; }, &owner);
    list.Add([&](int) { ++ownerCalls; }, &owner);
    list.Add([&](int) { ++otherCalls; }, &other);
    // Given without an owner, the entry belongs to the listener component itself, not to the game
    // object that carries it.
    list.Add(&listener, &Listener::OnValue);
    EXPECT_TRUE(list.HasOwner(owner));

    // Takes out the two lambdas only. The listener sits on the same object, yet its entry has
    // another owner and still gets the next fire.
    EXPECT_EQ(list.RemoveOwner(owner), 2u);
    EXPECT_FALSE(list.HasOwner(owner));
    list.Fire(1);
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(listener.seen, std::vector<int>{1});

    EXPECT_EQ(list.RemoveOwner(listener), 1u);
    list.Fire(2);
    EXPECT_EQ(listener.seen, std::vector<int>{1});
}

TEST(ListenerListTest, EntriesOfDestroyedOwnersAreSkippedAndReleased) {
    testing::TestWorld world;
    ListenerList<> list;
    int calls = 0;
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> watch = state;
    GameObject& owner = world.Create("owner");
    list.Add([&calls, state] { ++calls; }, &owner);
    list.Add([&calls] { calls += 10; });
    // Leaves the callback's copy as the only strong reference, so the weak pointer shows when the
    // list lets go of the callback.
    state.reset();
    list.Fire();
    DestroyImmediate(&owner);
    // Count already leaves out the entry of the dead owner, although its callback is still held
    // until the next fire.
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_FALSE(watch.expired());
    list.Fire();
    // The first fire adds 1 + 10 and the second only 10, which makes 21.
    EXPECT_EQ(calls, 21);
    // The fire that skipped the entry dropped it, callback and all.
    EXPECT_TRUE(watch.expired());
}

TEST(ListenerListTest, AListenerMayDestroyTheListItIsCalledFrom) {
    testing::TestWorld world;
    auto list = std::make_unique<ListenerList<>>();
    GameObject& owner = world.Create("owner");
    std::vector<std::string> calls;
    list->Add([&] {
        calls.push_back("first");
        DestroyImmediate(&owner);
        // Destroys the list while its own Fire is still running. The remaining entries must still
        // be handled: the one with the dead owner is skipped and the last is called.
        list.reset();
    });
    list->Add([&] { calls.push_back("owner gone"); }, &owner);
    list->Add([&] { calls.push_back("last"); });
    list->Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
}

TEST(ListenerListTest, ConcurrentAddRemoveAndFireAreSafe) {
    ListenerList<> list;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // The entry is present throughout the thread's own fire, so each round adds at
                // least one call.
                auto token = list.Add([&] { ++calls; });
                list.Fire();
                list.Remove(token);
            }
        });
    for (auto& t : threads)
        t.join();
    // Four threads with 500 rounds give at least 2000 calls. A fire may also reach entries of the
    // other threads, so there is no exact number.
    EXPECT_GE(calls.load(), 2000);
    EXPECT_TRUE(list.Empty());
}

TEST(MainThreadQueueTest, PostsFromSeveralThreadsDrainInPerThreadOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kPosts = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The actions run later, in Drain on the test's thread, so the vectors need no lock.
            // The thread number is captured by value because the loop variable changes.
            for (int i = 0; i < kPosts; ++i)
                queue.Enqueue([&, t, i] { seen[t].push_back(i); });
        });
    for (auto& t : threads)
        t.join();
    queue.Drain();
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kPosts));
        // A full count in rising order means that no post was lost and none overtook an earlier
        // one from the same thread.
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(MainThreadQueueTest, ActionsPostedWhileDrainingWaitForTheNextFrame) {
    testing::TestWorld world;
    auto& queue = world.engine().mainThread();
    int runs = 0;
    queue.Enqueue([&] {
        ++runs;
        // Were this action run in the same drain, one that posts itself again would keep the frame
        // from ending.
        queue.Enqueue([&] { ++runs; });
    });
    world.Frame();
    EXPECT_EQ(runs, 1);
    world.Frame();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine
