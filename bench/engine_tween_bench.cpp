// Cost of one frame of the tween layer with 300 tweens and 125 sequences running.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Tweens;
using engine::Vector3;

constexpr int kValueTweens = 150;
constexpr int kTransformTweens = 150;
constexpr int kSequences = 125;

void BM_TweenFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    std::array<float, kValueTweens> values{};
    int callbacks = 0;
    engine::GameObject& owner = world.Create("owner");
    // Everything loops forever, so the same tweens run in every measured frame.
    for (int i = 0; i < kValueTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweens::To(
            owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.01f * i)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < kTransformTweens; ++i) {
        engine::Transform& t = world.Create("mover").transform();
        Tweens::LocalMove(t, Vector3(1.0f, 2.0f, 0.01f * i), 0.8f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Each sequence: a move with a joined scale, a callback and an interval.
    for (int i = 0; i < kSequences; ++i) {
        engine::Transform& t = world.Create("sequenced").transform();
        engine::Sequence sequence = Tweens::Sequence(t.gameObject());
        sequence.Append(Tweens::LocalMoveY(t, 2.0f, 0.5f))
            .Join(Tweens::Scale(t, 1.5f, 0.25f).SetEase(engine::Ease::OutBack))
            .AppendCallback([&callbacks] { ++callbacks; })
            .AppendInterval(0.25f)
            .SetLoops(-1);
    }
    world.Frame();  // starts them all
    engine::TweenManager& manager = Tweens::Manager();
    for (auto _ : state)
        manager.Update();
    benchmark::DoNotOptimize(callbacks);
    state.counters["frame_seconds"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
