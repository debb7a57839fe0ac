// velmora-soak --data-dir DIR [--levels N] [--sample-every K] [--seed S] [--content DIR] [--flush-log FILE]
// The whole game, headless, for one long process: the bot plays every round, SoakPilot presses the
// menus' buttons, and every K decided levels (in the main menu that follows) one line reports the
// process's resident memory, the scene objects and the entities alive. At the end: wins and losses,
// error lines, the memory slope, and whether the store holds the level the game is at.
// Exits 0 when the run is clean (no error lines, levels all played, state consistent), 1 otherwise.
// SIGTERM or Ctrl-C ends it early, still with the summary.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "ecsgen/Contexts.h"
#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/StopSignals.h"
#include "engine/log/Log.h"
#include "game/automation/AutomationSession.h"
#include "game/boot/GameApplication.h"
#include "game/shared/storage/PreferencesFile.h"
#include "tools/soak/FlushLog.h"
#include "tools/soak/SoakPilot.h"

namespace {

struct Options {
    std::string dataDir;
    std::string content = VELMORA_DATA_DIR;
    std::string flushLog;
    long long levels = 10000;
    long long sampleEvery = 100;
    std::uint32_t seed = 7;
};

struct Sample {
    long long levels;
    long long rssKb;
    std::size_t objects;
    std::size_t entities;
};

long long ResidentKb() {
    long long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / 1024;
}

std::size_t Entities() {
    auto& c = Velmora::Contexts::sharedInstance();
    return static_cast<std::size_t>(c.game.Count() + c.meta.Count() + c.input.Count());
}

// Counts error lines (and shows the first few) while the run goes on.
class ErrorCount final : public engine::ILogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) return;
        if (++_count <= 20) fmt::print(stderr, "[{}] {}\n", engine::LogLevelName(level), message);
    }
    long long Count() const { return _count; }

private:
    long long _count = 0;
};

// Least-squares slope of memory over levels, in kB per 1000 levels.
double Slope(const std::vector<Sample>& samples) {
    const double n = static_cast<double>(samples.size());
    if (n < 2) return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& s : samples) {
        const double x = static_cast<double>(s.levels), y = static_cast<double>(s.rssKb);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d * 1000.0;
}

int Run(const Options& options) {
    engine::CommandLineOptions game;
    game.headless = true;
    game.autoplay = true;
    game.dataDir = options.dataDir;
    game.seed = options.seed;
    engine::HeadlessHost host(engine::MakeEngineConfig(game, options.content));
    engine::Engine& engine = host.GetEngine();
    auto errors = std::make_shared<ErrorCount>();
    engine::Log::ClearSinks();
    engine::Log::AddSink(errors);

    Velmora::AutomationSession session(engine, game, {});
    Velmora::SoakPilot pilot(engine);
    host.SetBeforeFrame([&](double now) {
        session.BeforeFrame(now);
        pilot.BeforeFrame(now);
    });
    Velmora::StartApplication(engine);
    std::unique_ptr<Velmora::FlushLog> flushLog;
    if (!options.flushLog.empty())
        flushLog = std::make_unique<Velmora::FlushLog>(Velmora::PreferencesFile::Of(engine), options.flushLog);

    const auto started = std::chrono::steady_clock::now();
    std::vector<Sample> samples;
    long long nextSample = options.sampleEvery;
    // A level that never ends (a stuck menu, a match that cannot be decided) ends the run.
    double lastDecidedAt = 0;
    long long lastDecided = 0;
    bool stuck = false;
    // SIGTERM or Ctrl-C ends the run early, with its summary.
    engine::InstallStopSignalHandlers();
    while (pilot.Decided() < options.levels && !engine.QuitRequested() && !engine::StopSignalRaised()) {
        host.Step();
        if (pilot.Decided() != lastDecided) lastDecided = pilot.Decided(), lastDecidedAt = host.Now();
        if (host.Now() - lastDecidedAt > 600) {
            stuck = true;
            fmt::print(stderr, "velmora-soak: no level decided in 600 s of game time after level {}\n", lastDecided);
            break;
        }
        if (pilot.Decided() >= nextSample && pilot.InMainMenu()) {
            samples.push_back({pilot.Decided(), ResidentKb(), engine.Scenes().ObjectCount(), Entities()});
            const auto& s = samples.back();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            fmt::print("levels {}: won {}, lost {}, rss {} kB, objects {}, entities {}, game {:.0f} s, wall {:.1f} s\n",
                       s.levels, pilot.Won(), pilot.Lost(), s.rssKb, s.objects, s.entities, host.Now(), wall);
            std::fflush(stdout);
            nextSample = (pilot.Decided() / options.sampleEvery + 1) * options.sampleEvery;
        }
    }
    // The store holds the level the game is at once it flushed (it flushes at every game over).
    auto& meta = Velmora::Contexts::sharedInstance().meta;
    const int level = meta.hasCurrentLevel() ? meta.currentLevel()->number : -1;
    const int zone = meta.hasCurrentZone() ? meta.currentZone()->number : -1;
    const auto& store = Velmora::PreferencesFile::Of(engine).Store();
    const bool consistent = store.IsDurable() && store.GetInt("vlm.level", -1) == level && store.GetInt("vlm.zone", -1) == zone;
    const std::uint64_t hash = session.Hash();
    session.End();
    host.Quit();
    flushLog.reset();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("played {} levels (won {}, lost {}) in {:.0f} s of game time, {:.1f} s of wall time\n", pilot.Decided(),
               pilot.Won(), pilot.Lost(), host.Now(), wall);
    fmt::print("chest rooms visited: {}\n", pilot.ChestRoomsVisited());
    fmt::print("error lines: {}\n", errors->Count());
    if (!samples.empty()) {
        // The first sample still holds what warms up once (caches, pools); the slope is over the rest.
        std::vector<Sample> steady(samples.begin() + (samples.size() > 2 ? 1 : 0), samples.end());
        fmt::print("rss: first sample {} kB, last {} kB, slope {:.1f} kB per 1000 levels (after the first sample)\n",
                   samples.front().rssKb, samples.back().rssKb, Slope(steady));
        auto [lo, hi] = std::minmax_element(samples.begin(), samples.end(),
                                            [](const Sample& a, const Sample& b) { return a.objects < b.objects; });
        fmt::print("scene objects in the main menu: {} to {}\n", lo->objects, hi->objects);
    }
    fmt::print("store: level {}, zone {} in memory; {}\n", level, zone,
               consistent ? "the store holds the same" : "the store DIFFERS");
    fmt::print("state hash: {:016x}\n", hash);
    if (engine::StopSignalRaised()) fmt::print("stopped by signal {} before the last level\n", engine::StopSignalNumber());
    const bool clean = !stuck && errors->Count() == 0 && consistent && pilot.Decided() >= options.levels;
    return clean ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"velmora-soak: the game played level after level by the bot, headless"};
    app.add_option("--data-dir", options.dataDir, "The data folder (the store)")->required();
    app.add_option("--content", options.content, "The authored content folder");
    app.add_option("--levels", options.levels, "Levels to play")->check(CLI::PositiveNumber);
    app.add_option("--sample-every", options.sampleEvery, "Levels between memory samples")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The game's random seed");
    app.add_option("--flush-log", options.flushLog, "Append a line per durable flush of the store to this file");
    if (auto code = engine::ParseCommandLine(app, argc, argv)) return *code;
    try {
        Velmora::RegisterGameTypesOnce();
        return Run(options);
    } catch (const std::exception& e) {
        fmt::print(stderr, "velmora-soak: {}\n", e.what());
        return 2;
    }
}
