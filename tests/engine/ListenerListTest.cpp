#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/ListenerList.h"
#include "engine/MainThreadQueue.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

TEST(ListenerListTest, FiresInOrderAndHonoursRemovalDuringAFire) {
    ListenerList<int> list;
    std::vector<std::string> calls;
    ListenerToken second = 0;
    list.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list.Remove(second);
        list.Add([&](int) { calls.push_back("added during fire"); });
    });
    second = list.Add([&](int) { calls.push_back("second"); });
    list.Fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    list.Fire(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added during fire"}));
}

TEST(ListenerListTest, SkipsListenersWhoseOwnerDied) {
    testing::TestWorld world;
    ListenerList<> list;
    int calls = 0;
    GameObject& owner = world.Create("owner");
    list.Add([&] { ++calls; }, &owner);
    list.Fire();
    DestroyImmediate(&owner);
    list.Fire();
    EXPECT_EQ(calls, 1);
}

TEST(ListenerListTest, ConcurrentAddRemoveAndFireAreSafe) {
    ListenerList<> list;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                auto token = list.Add([&] { ++calls; });
                list.Fire();
                list.Remove(token);
            }
        });
    for (auto& t : threads)
        t.join();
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
            for (int i = 0; i < kPosts; ++i)
                queue.Enqueue([&, t, i] { seen[t].push_back(i); });
        });
    for (auto& t : threads)
        t.join();
    queue.Drain();
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kPosts));
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(MainThreadQueueTest, ActionsPostedWhileDrainingWaitForTheNextFrame) {
    testing::TestWorld world;
    auto& queue = world.engine().mainThread();
    int runs = 0;
    queue.Enqueue([&] {
        ++runs;
        queue.Enqueue([&] { ++runs; });
    });
    world.Frame();
    EXPECT_EQ(runs, 1);
    world.Frame();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine
