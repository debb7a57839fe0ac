// Cost of one host frame: empty, and with 1,000 updating behaviours.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Counter final : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++updates; }
};

engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.dataRoot = VELMORA_DATA_DIR;
    return config;
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::HeadlessHost host(Config());
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::HeadlessHost host(Config());
    auto& engine = host.GetEngine();
    for (int i = 0; i < state.range(0); ++i) {
        auto& parent = engine.Scenes().CreateObject("Group");
        engine.Scenes().CreateObject("Item", &parent.GetTransform()).AddComponent<Counter>();
    }
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
