// Cost of one tween-engine update with 1,000 running tweens (target: under 0.1 ms).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TweenCount = 1000;
constexpr float FrameLength = 1.0f / 60.0f;

// Float tweens through getter/setter pairs, looping forever so that every update moves all of them.
void BM_UpdateThousandFloatTweens(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine::TweenEngine::Of(engine);
    std::vector<float> values(TweenCount, 0.0f);
    for (int i = 0; i < TweenCount; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        tweens
            .To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                       1.0f + 0.001f * static_cast<float>(i))
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(FrameLength, FrameLength);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(tweens.PlayingCount());
}
BENCHMARK(BM_UpdateThousandFloatTweens)->Unit(benchmark::kMicrosecond);

// Local-position tweens of scene objects, the commonest kind in the game's views.
void BM_UpdateThousandTransformTweens(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine::TweenEngine::Of(engine);
    for (int i = 0; i < TweenCount; ++i) {
        engine::Transform& t = engine.Scenes().CreateObject("Moved").GetTransform();
        engine::tweens::LocalMove(t, {0, 1, 0}, 0.5f)->SetRelative().SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state)
        tweens.Update(FrameLength, FrameLength);
    state.counters["tweens"] = static_cast<double>(tweens.PlayingCount());
}
BENCHMARK(BM_UpdateThousandTransformTweens)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
