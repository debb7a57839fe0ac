// Cost of one host frame: empty, with 1,000 updating behaviours, and with a screen canvas of 200 laid-out
// elements (nothing changing, one text changing every frame, and every frame laid out as if dirty, which
// is what each frame cost before the pass ran only after a change). And GetComponent by type on an object
// of eight components, against the dynamic_cast walk it replaced.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// Both callbacks raise the same count, so a frame that also runs fixed steps adds more than one.
// The lookup benchmark reuses this type as a component that is not a collider.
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

// The host is built before the timed loop, so only stepping is measured. This is the baseline to
// subtract from the other frame costs.
void BM_EmptyFrame(benchmark::State& state) {
    engine::HeadlessHost host(Config());
    for (auto _ : state) host.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::HeadlessHost host(Config());
    auto& engine = host.GetEngine();
    for (int i = 0; i < state.range(0); ++i) {
        // Each counter sits on a child of its own parent, so an argument of 1000 creates 2000
        // objects but only 1000 behaviours.
        auto& parent = engine.Scenes().CreateObject("Group");
        engine.Scenes().CreateObject("Item", &parent.GetTransform()).AddComponent<Counter>();
    }
    // The first frame after creation runs untimed, which keeps one-off start-up work out of the
    // average.
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);

// 0: nothing changes; 1: one text changes every frame; 2: every frame laid out in full.
void BM_FrameWithUi(benchmark::State& state) {
    engine::HeadlessHost host(Config());
    auto& engine = host.GetEngine();
    auto& canvas = engine.Scenes().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Text* changing = nullptr;
    // 20 panels with 9 items each give 20 + 180 = 200 elements below the canvas.
    for (int p = 0; p < 20; ++p) {
        auto& panel = engine.Scenes().CreateObject("Panel", &canvas.GetTransform());
        panel.AddComponent<engine::RectTransform>();
        panel.AddComponent<engine::VerticalLayoutGroup>();
        panel.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
        for (int i = 0; i < 9; ++i) {
            auto& item = engine.Scenes().CreateObject("Item", &panel.GetTransform());
            item.AddComponent<engine::RectTransform>();
            // Odd indices become images and even ones texts: 4 images and 5 texts per panel, so 80
            // and 100 in all.
            if (i % 2) {
                item.AddComponent<engine::Image>();
            } else {
                auto& text = item.AddComponent<engine::Text>();
                text.SetText("<b>Score</b> 0");
                // Overwritten by each text in turn, so it ends on item 8 of the last panel, the
                // only one changed during the run.
                changing = &text;
            }
        }
    }
    host.Step();
    // Neighbouring frames get different strings, and the first differs from the initial text, so
    // each SetText is a real change. The strings also differ in length.
    const char* texts[] = {"<b>Score</b> 1", "<b>Score</b> 22"};
    std::size_t frame = 0;
    // Read after the warm-up step, so the passes that first laid out the canvas are left out of
    // the counter below.
    const std::size_t passes = engine::UiEventSystem::Of(engine).LayoutPasses();
    for (auto _ : state) {
        if (state.range(0) == 1) changing->SetText(texts[frame++ % 2]);
        // Marked before the step, so the layout work falls inside the frame being timed.
        if (state.range(0) == 2) engine::LayoutRebuilder::MarkLayoutDirty();
        host.Step();
    }
    // Average over the timed frames: 50 passes in 100 frames would show as 0.5. It tells whether a
    // case really triggered layout, which the time alone does not.
    state.counters["passes_per_frame"] =
        static_cast<double>(engine::UiEventSystem::Of(engine).LayoutPasses() - passes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithUi)->ArgName("change")->Arg(0)->Arg(1)->Arg(2);

// An object with eight components; the asked type is the last one (a base class), or absent.
struct Plain final : engine::Component {};

// Both variants build the same object and differ only in the loop body, chosen at compile time, so
// no branch on the variant is timed. Each iteration makes two lookups, one that succeeds and one
// that fails, and the reported time covers both.
template <bool ByCast> void GetComponentLookups(benchmark::State& state) {
    engine::HeadlessHost host(Config());
    auto& object = host.GetEngine().Scenes().CreateObject("Holder");
    for (int i = 0; i < 6; ++i) object.AddComponent<Plain>();
    object.AddComponent<Counter>();
    // Added last, after six Plain and one Counter, so the cast walk passes seven components before
    // its match on the eighth.
    object.AddComponent<engine::BoxCollider>();
    for (auto _ : state) {
        if constexpr (ByCast) {
            engine::Collider* found = nullptr;
            for (auto& c : object.Components())
                if (auto* t = dynamic_cast<engine::Collider*>(c.get()); t && !c->IsDestroyed()) {
                    found = t;
                    break;
                }
            // No component matches, so this walk tries all eight and leaves the pointer null: the
            // worst case for the cast variant.
            engine::Rigidbody* missing = nullptr;
            for (auto& c : object.Components())
                if (auto* t = dynamic_cast<engine::Rigidbody*>(c.get()); t && !c->IsDestroyed()) {
                    missing = t;
                    break;
                }
            // Using both results keeps the compiler from dropping the walks as dead code.
            benchmark::DoNotOptimize(found);
            benchmark::DoNotOptimize(missing);
        } else {
            benchmark::DoNotOptimize(object.GetComponent<engine::Collider>());
            benchmark::DoNotOptimize(object.GetComponent<engine::Rigidbody>());
        }
    }
}
void BM_GetComponent(benchmark::State& state) { GetComponentLookups<false>(state); }
void BM_GetComponentByDynamicCast(benchmark::State& state) { GetComponentLookups<true>(state); }
BENCHMARK(BM_GetComponent);
BENCHMARK(BM_GetComponentByDynamicCast);

} // namespace

BENCHMARK_MAIN();
