// What real play costs: the whole game, headless, as `velmora-soak --levels 10 --seed 7` plays it (the
// --autoplay bot dragging and swiping through the pointer path, the characters running, the real UI and
// levels, SoakPilot pressing the menus' buttons), measured from the first frame to the tenth decided level.
//
// Counters:
//   rtf                  game seconds per wall second over the whole run (boot, menus, loads, rounds)
//   rtf_cpu              game seconds per CPU second of the thread: what one core gives, to set beside
//                        `velmora-soak`'s game time over its CPU time (its wall time also waits for the
//                        store's fsyncs at every game over)
//   frame_us, step_us    the mean frame and the mean fixed step (every fixed-step system, the physics step,
//                        FixedUpdate), over every frame of the run
//   play_frame_us        the mean frame in Gameplay once the level is warm (2 s after it started)
//   play_allocs_per_frame, play_allocs_per_step
//                        heap allocations counted at malloc (tests/ecs/AllocationCounter.h) in those frames
//                        and in their fixed steps
// Each level's own figures go to stderr.
//
// To see where a frame's allocations come from: gdb -ex 'break malloc if allocation::Counting()' ...

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include <fmt/format.h>

#include "ecs/AllocationCounter.h"
#include "ecs/AllocationCounter.inl"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "game/automation/AutomationSession.h"
#include "game/boot/GameApplication.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "tools/soak/SoakPilot.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ThreadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The warm Gameplay frames of one level.
struct LevelFigures {
    long long frames = 0;
    long long steps = 0;
    std::size_t allocations = 0;
    std::size_t stepAllocations = 0;
    double seconds = 0;
};

void BM_RealPlay(benchmark::State& state) {
    const long long levels = state.range(0);
    const auto data = std::filesystem::temp_directory_path() / fmt::format("velmora-matchbench-{}", ::getpid());
    engine::Log::ClearSinks(); // no log lines on the measured path (velmora-soak keeps only an error counter)
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Velmora::Contexts::sharedInstance().Reset();
        engine::CommandLineOptions options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = data.string();
        options.seed = 7;
        engine::HeadlessHost host(engine::MakeEngineConfig(options, VELMORA_DATA_DIR));
        engine::Engine& engine = host.GetEngine();
        Velmora::AutomationSession session(engine, options, {});
        Velmora::SoakPilot pilot(engine);
        host.SetBeforeFrame([&](double now) {
            session.BeforeFrame(now);
            pilot.BeforeFrame(now);
        });

        // Fixed steps: from the end of the Input phase (or of the step before) to the end of the step's
        // own phase, where a callback added now runs last. The callbacks capture one pointer (a frame
        // callback is copied for each call; a std::function holds that without allocating).
        struct StepClock {
            Clock::time_point mark;
            double seconds = 0;
            long long steps = 0, frameSteps = 0;
            std::size_t from = 0, frameAllocations = 0;
        } clock;
        const int input = engine.AddFrameCallback(engine::FramePhase::Input, [c = &clock] {
            c->mark = Clock::now();
            c->from = allocation::Counter();
        });
        const int fixed = engine.AddFrameCallback(engine::FramePhase::FixedStep, [c = &clock] {
            const Clock::time_point now = Clock::now();
            c->seconds += Seconds(now - c->mark);
            c->mark = now;
            ++c->steps;
            ++c->frameSteps;
            c->frameAllocations += allocation::Counter() - c->from;
            c->from = allocation::Counter();
        });

        Velmora::StartApplication(engine);
        allocation::InstallHooks();
        auto& meta = Velmora::Contexts::sharedInstance().meta;
        std::map<std::string, LevelFigures> perLevel;
        std::string level;
        double levelFrom = -1;
        double playSeconds = 0;
        long long frames = 0, playFrames = 0, playSteps = 0;
        std::size_t playAllocations = 0, playStepAllocations = 0;
        const Clock::time_point started = Clock::now();
        const double cpuStarted = ThreadCpuSeconds();
        while (pilot.Decided() < levels && !engine.QuitRequested() && host.Now() < 600.0 * static_cast<double>(levels)) {
            const bool playing = meta.hasGameState() && meta.gameState()->current == Velmora::GameState::Gameplay;
            if (!playing) levelFrom = -1;
            else if (levelFrom < 0) {
                levelFrom = host.Now();
                level = meta.hasCurrentLevel() && meta.currentLevel()->levelConfig
                            ? meta.currentLevel()->levelConfig->sceneName
                            : "?";
            }
            const bool warm = playing && host.Now() - levelFrom >= 2.0;
            clock.frameSteps = 0;
            clock.frameAllocations = 0;
            allocation::Counter() = 0;
            allocation::Counting() = warm;
            const Clock::time_point frameStart = Clock::now();
            host.Step();
            const double frameSeconds = Seconds(Clock::now() - frameStart);
            allocation::Counting() = false;
            ++frames;
            if (!warm) continue;
            ++playFrames;
            playSteps += clock.frameSteps;
            playSeconds += frameSeconds;
            playAllocations += allocation::Counter();
            playStepAllocations += clock.frameAllocations;
            LevelFigures& f = perLevel[level];
            ++f.frames;
            f.steps += clock.frameSteps;
            f.seconds += frameSeconds;
            f.allocations += allocation::Counter();
            f.stepAllocations += clock.frameAllocations;
        }
        const double wall = Seconds(Clock::now() - started);
        const double cpu = ThreadCpuSeconds() - cpuStarted;
        engine.RemoveFrameCallback(input);
        engine.RemoveFrameCallback(fixed);
        if (pilot.Decided() < levels) state.SkipWithError("the levels were not all decided");

        state.counters["levels"] = static_cast<double>(pilot.Decided());
        state.counters["game_s"] = host.Now();
        state.counters["rtf"] = host.Now() / wall;
        state.counters["rtf_cpu"] = host.Now() / cpu;
        state.counters["frame_us"] = wall / static_cast<double>(frames) * 1e6;
        state.counters["step_us"] = clock.steps ? clock.seconds / static_cast<double>(clock.steps) * 1e6 : 0;
        state.counters["play_frame_us"] = playFrames ? playSeconds / static_cast<double>(playFrames) * 1e6 : 0;
        state.counters["play_allocs_per_frame"] =
            playFrames ? static_cast<double>(playAllocations) / static_cast<double>(playFrames) : 0;
        state.counters["play_allocs_per_step"] =
            playSteps ? static_cast<double>(playStepAllocations) / static_cast<double>(playSteps) : 0;
        for (const auto& [name, f] : perLevel)
            std::fprintf(stderr, "%s: %lld warm frames, %.1f us a frame, %.2f allocations a frame, %.2f a step\n",
                         name.c_str(), f.frames, f.seconds / static_cast<double>(f.frames) * 1e6,
                         static_cast<double>(f.allocations) / static_cast<double>(f.frames),
                         f.steps ? static_cast<double>(f.stepAllocations) / static_cast<double>(f.steps) : 0.0);
        session.End();
        host.SetBeforeFrame({});
        host.Quit();
    }
    Velmora::Contexts::sharedInstance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_RealPlay)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
