// The CPU cost of building and submitting one frame of a full match on the offscreen GL driver
// (llvmpipe here). BM_Level*: the booted game in Gameplay on Level04 (its arena, stands, basket,
// player and opponent, a bumper and collectibles) with 10 balls and the HUD; BM_Match*: a hand-built
// scene of the same kind without the game. Counters: draw calls, meshes drawn and UI quads per frame;
// the *WithRaster cases wait for llvmpipe too, so their `fps` is the frame rate at 540x960 here.
// With VELMORA_RENDER_PARTS=1 in the environment the level cases also print, once each, the last
// frame's parts: every mesh with the objects that drew it, its instances, triangles and culled copies.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/effects/Material.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "game/boot/GameApplication.h"
#include "game/shared/GameState.h"
#include "game/flow/state/GameStateButton.h"

namespace {

using namespace engine;

// Each call makes a separate material, so objects share one only when they are handed the same
// pointer, as all the crowd spheres are.
MaterialPtr Colour(Color c) {
    auto m = std::make_shared<Material>();
    m->SetColor(Material::MainColor, c);
    return m;
}

// The mesh name doubles as the object's name. Position and scale are local, so with a parent they
// are relative to it.
void Mesh(Engine& e, const char* mesh, Vector3 at, Vector3 scale, const MaterialPtr& material, Transform* parent = nullptr) {
    auto& o = e.Scenes().CreateObject(mesh, parent);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(material);
}

// Adds 129 mesh objects in all: 1 floor, 4 walls, 96 crowd spheres, 6 parts for each of the 2
// characters, 10 balls, 4 bumpers, and the torus and box at the far end. They use 8 materials
// between them.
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
    // Parity picks the side and the integer division i / 2 picks the row, giving 48 spheres a side
    // with z from -12 to 11.5. For i = 5 that is x = 11, row 2, z = -11.
    for (int i = 0; i < 96; ++i)
        Mesh(e, "Sphere", {(i % 2 ? 1.0f : -1.0f) * 11, 1.35f, -12 + static_cast<float>(i / 2) * 0.5f}, {0.7f, 0.7f, 0.7f}, crowd);
    for (int team = 0; team < 2; ++team) {
        auto body = Colour(team ? Color{0.95f, 0.3f, 0.3f} : Color{0.25f, 0.5f, 1});
        // The root carries no mesh; it only places the character, and the parts below are
        // positioned relative to it.
        auto& root = e.Scenes().CreateObject("Character");
        root.GetTransform().SetPosition({team ? 2.0f : -2.0f, 0, -4});
        Mesh(e, "Capsule", {0, 1, 0}, {0.6f, 0.5f, 0.6f}, body, &root.GetTransform());
        Mesh(e, "Sphere", {0, 1.9f, 0}, {0.5f, 0.5f, 0.5f}, body, &root.GetTransform());
        // The sign mirrors one upper and one lower capsule to each side of the body.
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
        // Both anchors are the same point, stepping across from x = 0.15 for the first item to
        // 0.85 for the sixth.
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
    // Must be set before the window is created, since SDL reads the variable when its video system
    // starts. The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window({"bench", 540, 960, true});
    EngineConfig config;
    config.screenSize = {540, 960};
    Engine engine(config);
    window.PollEvents(engine);
    BuildMatch(engine);
    // One engine frame and one finished draw before the loop keep first-use work out of the timing
    // and leave no GL work pending when it starts.
    engine.Frame(1.0 / 60, 1.0 / 60);
    window.Draw(engine);
    glFinish();
    for (auto _ : state) {
        window.Draw(engine); // building and submitting; the GPU (llvmpipe) works on it afterwards
        state.PauseTiming();
        // Waits with the clock stopped. Without it, unfinished work from earlier frames could pile
        // up and stall a later timed draw.
        glFinish();
        state.ResumeTiming();
    }
    // The engine is not stepped inside the loop, so the scene stays the same and the last draw's
    // figures stand for the others.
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
        // The wait is inside the clock here, so an iteration ends only once the pixels are done.
        glFinish();
    }
    // A rate counter is divided by the elapsed time, and UseRealTime below makes that wall-clock
    // time: 200 iterations in 4 seconds give 50.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchFrameWithRaster)->Unit(benchmark::kMillisecond)->UseRealTime();

// The content with Level04 (opponent, bumper, collectibles) as the first level, holding 10 balls.
std::filesystem::path LevelContent() {
    using nlohmann::json;
    const auto content = std::filesystem::temp_directory_path() / fmt::format("velmora-renderbench-{}", ::getpid());
    // Leftovers must go first, because the copy below fails on files that already exist.
    std::filesystem::remove_all(content);
    std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
    json level = json::parse(std::ifstream(content / "scenes" / "Level04.json"));
    for (auto& object : level["objects"]) {
        if (object["name"] != "Balls") continue;
        auto& balls = object["children"];
        balls = json::array();
        // Places the balls from x = -6 to 5.7 in two rows by parity: b = 3 is Ball4 at x = -2.1, z
        // = -4.
        for (int b = 0; b < 10; ++b)
            balls.push_back({{"name", fmt::format("Ball{}", b + 1)},
                             {"template", "BallCollectible"},
                             {"position", {-6.0 + 1.3 * b, 0.3, b % 2 ? -4.0 : 1.0}}});
    }
    // Overwrites the first level in the copy only, so the normal start button leads to this field.
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // path is returned.
    std::ofstream(content / "scenes" / "Level01.json") << level.dump(2);
    return content;
}

// The game booted headlessly and started into Gameplay, drawn into an offscreen 540x960 window.
class LevelMatch {
public:
    LevelMatch() : _content(LevelContent()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::EngineConfig config;
        config.dataRoot = _content;
        config.dataFolder = _content / "player";
        config.screenSize = {540, 960};
        std::filesystem::create_directories(config.dataFolder);
        Velmora::Contexts::sharedInstance().Reset();
        _window = std::make_unique<SdlWindow>(WindowConfig{"bench", 540, 960, true});
        _host = std::make_unique<HeadlessHost>(config);
        Engine& e = _host->GetEngine();
        _window->PollEvents(e);
        _window->Draw(e); // the real font measures the texts from the start
        Velmora::StartApplication(e);
        _host->RunFor(1.5);
        if (SceneObject* start = e.Scenes().Find("StartButton")) start->GetComponent<Velmora::GameStateButton>()->Click();
        _host->RunFor(2.0);
        auto& meta = Velmora::Contexts::sharedInstance().meta;
        _playing = meta.hasGameState() && meta.gameState()->current == Velmora::GameState::Gameplay;
        _window->Draw(e);
        glFinish();
    }
    ~LevelMatch() {
        _window.reset();
        _host.reset();
        Velmora::Contexts::sharedInstance().Reset();
        std::error_code ec;
        std::filesystem::remove_all(_content, ec);
    }
    bool Playing() const { return _playing; }
    void Step() { _host->Step(); }
    // Every 20th frame the round "scores" three goals of three points and the player picks a ball up:
    // facts only, so the feedback spawns its bursts and sparkles (about 270 particles at the peak)
    // while the game itself goes on unchanged.
    void StepWithEffects() {
        if (_frame++ % 20 == 0) {
            auto& contexts = Velmora::Contexts::sharedInstance();
            for (int i = 0; i < 3; ++i) contexts.fact.CreateEntity()->AddGoalScored(true, 3, 9.0f, false, 15);
            contexts.fact.CreateEntity()->AddBallPicked(contexts.game.playerEntity(), 3);
        }
        _host->Step();
    }
    void Draw() { _window->Draw(_host->GetEngine()); }
    const RenderStats& Stats() const { return _window->Renderer()->Stats(); }
    // Draws the frame once more with the breakdown on and prints it (asked for by VELMORA_RENDER_PARTS).
    void PrintParts(const std::string& name) {
        static std::set<std::string> printed;
        const char* asked = std::getenv("VELMORA_RENDER_PARTS");
        if (!asked || std::string(asked) != "1" || !printed.insert(name).second) return;
        _window->Renderer()->SetBreakdown(true);
        Draw();
        glFinish();
        _window->Renderer()->SetBreakdown(false);
        std::fprintf(stderr, "%s: %d draw calls\n%s\n", name.c_str(), Stats().drawCalls, Stats().BreakdownText().c_str());
    }

private:
    std::filesystem::path _content;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<HeadlessHost> _host;
    bool _playing = false;
    int _frame = 0;
};

// Copies the figures as they stand after the last draw; they are not averaged over the iterations.
void Report(benchmark::State& state, const RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes"] = stats.meshesDrawn;
    state.counters["culled"] = stats.meshesCulled;
    state.counters["ui_quads"] = stats.uiQuads;
    state.counters["triangles"] = stats.triangles;
}

void BM_LevelFrame(benchmark::State& state) {
    LevelMatch match;
    if (!match.Playing()) {
        state.SkipWithError("the level did not reach Gameplay");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        match.Step(); // the game moves on; only building and submitting the frame is timed
        glFinish();
        state.ResumeTiming();
        match.Draw();
    }
    Report(state, match.Stats());
    match.PrintParts("BM_LevelFrame");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameWithRaster(benchmark::State& state) {
    LevelMatch match;
    if (!match.Playing()) {
        state.SkipWithError("the level did not reach Gameplay");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Only the game's step is left out of the time; the draw and the wait for its pixels are
        // both counted.
        match.Step();
        state.ResumeTiming();
        match.Draw();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Report(state, match.Stats());
}
BENCHMARK(BM_LevelFrameWithRaster)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the round's effects playing (see StepWithEffects).
void BM_LevelFrameWithEffects(benchmark::State& state) {
    LevelMatch match;
    if (!match.Playing()) {
        state.SkipWithError("the level did not reach Gameplay");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        match.StepWithEffects();
        glFinish();
        state.ResumeTiming();
        match.Draw();
    }
    Report(state, match.Stats());
    match.PrintParts("BM_LevelFrameWithEffects");
}
BENCHMARK(BM_LevelFrameWithEffects)->Unit(benchmark::kMicrosecond);

// The game's side of a frame (its fixed steps, the rendered-frame systems, the effects' simulation),
// without and with the effects: what the feedback adds to a frame before drawing.
void BM_LevelGameFrame(benchmark::State& state) {
    LevelMatch match;
    if (!match.Playing()) {
        state.SkipWithError("the level did not reach Gameplay");
        return;
    }
    const bool effects = state.range(0) != 0;
    for (auto _ : state) {
        if (effects) match.StepWithEffects();
        else match.Step();
    }
}
BENCHMARK(BM_LevelGameFrame)->ArgName("effects")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
