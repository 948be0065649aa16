// Frame cost of the object model, listener fires and main-thread queue posts.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/MainThreadQueue.h"
#include "engine/testing/TestWorld.h"

namespace {

// Times three basic engine paths in isolation: a frame over many small behaviours that each move
// their own object, one fire through a list of listeners, and posts to the main-thread queue from
// several threads at once. Each benchmark builds its own world, list or queue, so they share no
// state.
class Spinner : public engine::Behaviour {
public:
    void Update() override {
        auto& t = transform();
        t.SetLocalPosition(t.localPosition() + engine::Vector3(0.01f, 0, 0));
    }
};

void BM_FrameWithActiveBehaviours(benchmark::State& state) {
    engine::testing::TestWorld world;
    for (int i = 0; i < state.range(0); ++i) world.Create("spinner").AddComponent<Spinner>();
    // One frame outside the timing, so first-frame work is not measured.
    world.Frame();
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(1000);

void BM_ListenerFire(benchmark::State& state) {
    engine::ListenerList<int> list;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) list.Add([&sum](int v) { sum += v; });
    for (auto _ : state) list.Fire(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ListenerFire)->Arg(100);

void BM_QueuePostsFromThreads(benchmark::State& state) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 100000;
    for (auto _ : state) {
        engine::MainThreadQueue queue;
        int ran = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                // The counter is a plain int: the tasks only touch it when they are run by
                // Drain(), after the posting threads have been joined. Each thread posts 25000.
                for (int i = 0; i < kPosts / kThreads; ++i) queue.Enqueue([&ran] { ++ran; });
            });
        for (auto& t : threads) t.join();
        queue.Drain();
        // Keeps the counter's result in use.
        benchmark::DoNotOptimize(ran);
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
}
BENCHMARK(BM_QueuePostsFromThreads)->Unit(benchmark::kMillisecond);

}  // namespace
