// Cost of one frame of the tween layer with 300 tweens and 125 sequences running, and of a frame
// of authored motion: tween-animation components and animators playing transform curves.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Tweens;
using engine::Vector3;

constexpr int kValueTweens = 150;
constexpr int kTransformTweens = 150;
constexpr int kSequences = 125;
constexpr int kTweenAnimations = 150;
constexpr int kAnimators = 50;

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

// Each animator loops a 2 s clip of three curves (a pulsing, bobbing zone).
engine::AnimationClip PulseClip() {
    engine::AnimationClip clip{"Pulse", 2.0f, true};
    const engine::AnimationCurve pulse({{0, 10}, {1, 6}, {2, 10}});
    clip.curves = {{"", engine::TransformProperty::LocalScaleX, pulse},
                   {"", engine::TransformProperty::LocalScaleZ, pulse},
                   {"", engine::TransformProperty::LocalPositionY,
                    engine::AnimationCurve::EaseInOut(0, 0, 2, 1)}};
    return clip;
}

void BM_AuthoredMotionFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    for (int i = 0; i < kTweenAnimations; ++i) {
        auto& animation = world.Create("pulsing").AddComponent<engine::TweenAnimation>();
        animation.endVector = Vector3(1.5f);
        animation.duration = 0.5f + 0.01f * i;
        animation.loops = -1;
        animation.loopType = engine::LoopType::Yoyo;
    }
    const engine::AnimationClip clip = PulseClip();
    for (int i = 0; i < kAnimators; ++i) {
        auto& animator = world.Create("zone").AddComponent<engine::Animator>();
        animator.AddState({"Pulse", clip});
    }
    world.Frame();  // starts them all
    for (auto _ : state)
        world.Frame();
    state.counters["frame_seconds"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AuthoredMotionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
