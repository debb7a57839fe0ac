// The CPU cost of building and submitting one frame of a full match on the offscreen GL driver
// (llvmpipe here): an arena with stands, two characters built from primitives, ten balls, bumpers and
// a HUD. Counters: draw calls and meshes drawn per frame.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/effects/Material.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

MaterialPtr Colour(Color c) {
    auto m = std::make_shared<Material>();
    m->SetColor(Material::MainColor, c);
    return m;
}

void Mesh(Engine& e, const char* mesh, Vector3 at, Vector3 scale, const MaterialPtr& material, Transform* parent = nullptr) {
    auto& o = e.Scenes().CreateObject(mesh, parent);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(material);
}

void BuildMatch(Engine& e) {
    auto& camera = e.Scenes().CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 16, -16});
    camera.GetTransform().SetEulerAngles({45, 0, 0});
    camera.AddComponent<Camera>().fieldOfView = 50;
    auto floor = Colour({0.9f, 0.65f, 0.4f}), wall = Colour({0.4f, 0.45f, 0.9f}), crowd = Colour({0.25f, 0.55f, 1});
    Mesh(e, "Box", {0, -0.5f, 0}, {16, 1, 20}, floor);
    for (float side : {-8.5f, 8.5f}) Mesh(e, "Box", {side, 1, 0}, {1, 2, 20}, wall);
    for (float end : {-10.5f, 10.5f}) Mesh(e, "Box", {0, 1, end}, {16, 2, 1}, wall);
    for (int i = 0; i < 96; ++i)
        Mesh(e, "Sphere", {(i % 2 ? 1.0f : -1.0f) * 11, 1.35f, -12 + static_cast<float>(i / 2) * 0.5f}, {0.7f, 0.7f, 0.7f}, crowd);
    for (int team = 0; team < 2; ++team) {
        auto body = Colour(team ? Color{0.95f, 0.3f, 0.3f} : Color{0.25f, 0.5f, 1});
        auto& root = e.Scenes().CreateObject("Character");
        root.GetTransform().SetPosition({team ? 2.0f : -2.0f, 0, -4});
        Mesh(e, "Capsule", {0, 1, 0}, {0.6f, 0.5f, 0.6f}, body, &root.GetTransform());
        Mesh(e, "Sphere", {0, 1.9f, 0}, {0.5f, 0.5f, 0.5f}, body, &root.GetTransform());
        for (float s : {-1.0f, 1.0f}) {
            Mesh(e, "Capsule", {s * 0.4f, 1.1f, 0}, {0.15f, 0.3f, 0.15f}, body, &root.GetTransform());
            Mesh(e, "Capsule", {s * 0.15f, 0.35f, 0}, {0.18f, 0.35f, 0.18f}, body, &root.GetTransform());
        }
    }
    auto ball = Colour({1, 0.5f, 0.1f}), bumper = Colour({1, 0.85f, 0.2f});
    for (int i = 0; i < 10; ++i) Mesh(e, "Sphere", {-6.0f + static_cast<float>(i) * 1.3f, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, ball);
    for (int i = 0; i < 4; ++i) Mesh(e, "Cylinder", {-5.0f + static_cast<float>(i) * 3.3f, 0.3f, 3}, {1, 0.6f, 1}, bumper);
    Mesh(e, "Torus", {-2, 2.8f, 7.5f}, {0.6f, 1.4f, 0.6f}, ball);
    Mesh(e, "RoundedBox", {-2, 3.2f, 8}, {1.8f, 1.2f, 0.1f}, Colour({1, 1, 1}));

    auto& canvas = e.Scenes().CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 6; ++i) {
        auto& item = e.Scenes().CreateObject("HudItem", &canvas.GetTransform());
        auto& rect = item.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.15f + 0.14f * static_cast<float>(i), 0.95f};
        rect.sizeDelta = {120, 60};
        item.AddComponent<Image>().color = {0, 0, 0, 0.4f};
        auto& label = e.Scenes().CreateObject("Label", &item.GetTransform());
        auto& labelRect = label.AddComponent<RectTransform>();
        labelRect.anchorMin = {0, 0};
        labelRect.anchorMax = {1, 1};
        labelRect.sizeDelta = {0, 0};
        auto& text = label.AddComponent<Text>();
        text.text = "x " + std::to_string(i * 7);
        text.fontSize = 32;
        text.alignment = TextAnchor::MiddleCenter;
    }
}

void BM_MatchFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window({"bench", 540, 960, true});
    EngineConfig config;
    config.screenSize = {540, 960};
    Engine engine(config);
    window.PollEvents(engine);
    BuildMatch(engine);
    engine.Frame(1.0 / 60, 1.0 / 60);
    window.Draw(engine);
    glFinish();
    for (auto _ : state) {
        window.Draw(engine); // building and submitting; the GPU (llvmpipe) works on it afterwards
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    const RenderStats& stats = window.Renderer()->Stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes"] = stats.meshesDrawn;
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

// Whole frames including llvmpipe's rasterising at 540x960: the frame rate on this machine.
void BM_MatchFrameWithRaster(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window({"bench", 540, 960, true});
    EngineConfig config;
    config.screenSize = {540, 960};
    Engine engine(config);
    window.PollEvents(engine);
    BuildMatch(engine);
    engine.Frame(1.0 / 60, 1.0 / 60);
    for (auto _ : state) {
        window.Draw(engine);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchFrameWithRaster)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
