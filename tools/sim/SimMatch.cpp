/*
 * Plays one planned match in a headless engine and turns it into a MatchResult. PlayMatch prepares
 * the work folder, runs the game, and has Observe sample the shared meta context before each frame
 * to learn when play began and how it ended. The tallies come from elsewhere: once the run is
 * over, Count reads them from the event file, using the field that Observe kept. Setup, run,
 * checks and counting must stay in that order, since each step needs what the one before it left
 * behind.
 */
#include "SimMatch.h"

#include <exception>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/automation/AutomationSession.h"
#include "game/boot/GameApplication.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "game/gameplay/shooting/ShotRules.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora::Sim {
namespace {

// The store of a player who has finished every tutorial (so the opponent shoots) and stands at the level.
void SeedStore(const MatchPlan& plan, const std::filesystem::path& data) {
    // The store is local to this function, so it is gone before PlayMatch creates the host.
    engine::PreferencesStore store(data / engine::PreferencesStore::DefaultFileName);
    store.SetInt(SaveKeys::zone, plan.zone);
    store.SetInt(SaveKeys::level, plan.index);
    for (const char* key : {SaveKeys::tutorialDragToMove, SaveKeys::tutorialSwipeToShoot, SaveKeys::tutorialBallCapture,
                            SaveKeys::tutorialSwipeToAttack})
        store.SetInt(key, 1);
    if (!store.Flush()) throw std::runtime_error(fmt::format("{}: the store could not be written", data.string()));
}

// Where the level stands, read before every frame.
struct Progress {
    // Negative means "not yet": 0 would be a legitimate time, so the tests compare with < 0 and >=
    // 0.
    double gameplayFrom = -1;
    double decidedAt = -1;
    GameResult result = GameResult::None;
    std::string scene;
    // Shared ownership keeps the field alive for Count, which runs after the session has ended.
    std::shared_ptr<FieldConfig> field;
};

// Both times are latched on the first frame that qualifies, so later state changes cannot move
// them. If no level config is present on the first Gameplay frame, scene stays empty and
// PlayMatch's scene check rejects the run.
void Observe(Progress& p, double now) {
    auto& meta = Contexts::sharedInstance().meta;
    if (!meta.hasGameState()) return;
    const GameState state = meta.gameState()->current;
    if (state == GameState::Gameplay && p.gameplayFrom < 0) {
        p.gameplayFrom = now;
        if (meta.hasCurrentLevel() && meta.currentLevel()->levelConfig) {
            p.scene = meta.currentLevel()->levelConfig->sceneName;
            p.field = meta.currentLevel()->levelConfig->fieldConfig;
        }
    }
    // GameOver alone is not enough: while the result is absent or None, the match stays open and
    // the next frame looks again.
    if (p.gameplayFrom >= 0 && p.decidedAt < 0 && state == GameState::GameOver && meta.hasGameResult() &&
        meta.gameResult()->value != GameResult::None) {
        p.decidedAt = now;
        p.result = meta.gameResult()->value;
    }
}

// Whatever is not "Enemy", a missing name included, counts for the player; Other mirrors this.
SideCounts& Side(MatchResult& r, const nlohmann::json& who) { return who == "Enemy" ? r.enemy : r.player; }
SideCounts& Other(MatchResult& r, const nlohmann::json& who) { return who == "Enemy" ? r.player : r.enemy; }

// The counts of the event file, up to the decision.
void Count(MatchResult& r, const std::filesystem::path& events, const FieldConfig* field) {
    std::ifstream in(events);
    if (!in) throw std::runtime_error(fmt::format("{}: no event file", events.string()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // With exceptions switched off, a malformed line, such as one cut short, comes back
        // discarded and is skipped instead of ending the count.
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded() || !e.contains("event")) continue;
        const std::string name = e["event"].get<std::string>();
        if (name == "Goal") {
            SideCounts& side = Side(r, e.value("who", ""));
            const float distance = e.value("distance", 0.0f);
            const int points = field ? ShotRules::PointsForDistance(*field, distance) : 1;
            // Goals are binned by the value of their distance: 3 points land in goals[2], and
            // without a field each goal lands in goals[0]. The score below uses the event's own
            // points instead.
            side.goals[static_cast<std::size_t>(std::clamp(points, 1, 3) - 1)] += 1;
            side.points += e.value("points", 0);
        } else if (name == "Takeover") {
            Side(r, e.value("to", "")).takeovers += 1;
        } else if (name == "Pushed") {
            Side(r, e.value("who", "")).falls += 1;
            // One push can touch both sides: if the enemy falls to a KnockoutBall, the enemy gains
            // a fall and the player a knockout.
            if (e.value("cause", "") == "KnockoutBall") Other(r, e.value("who", "")).knockouts += 1;
        } else if (name == "Respawn") {
            Side(r, e.value("who", "")).offField += 1;
        } else if (name == "GetUp" && e.value("from", "") == "rescue") {
            Side(r, e.value("who", "")).offField += 1;
        } else if (name == "Log") {
            const std::string level = e.value("level", "");
            // The first error is kept, as later ones may only follow from it.
            if ((level == "Error" || level == "Exception") && r.error.empty()) r.error = e.value("message", "");
        } else if (name == "GameResult" && e.value("value", "") != "None") {
            break; // what follows the decision (the game-over screen) is not the match
        }
    }
}

} // namespace

MatchResult PlayMatch(const MatchPlan& plan) {
    MatchResult r;
    r.level = plan.level;
    r.seed = plan.seed;
    try {
        const std::filesystem::path data = plan.work / "data";
        std::filesystem::create_directories(data);
        if (!plan.fresh) SeedStore(plan, data);
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the engine starts.
        std::ofstream(plan.work / "script.json") << R"([{"at": 1.0, "action": "click", "target": "StartButton"}])";

        engine::CommandLineOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.seed = plan.seed;
        options.input = (plan.work / "script.json").string();
        options.events = (plan.work / "events.jsonl").string();
        options.autoplay = true;
        options.autoplaySkill = plan.skill;
        engine::HeadlessHost host(engine::MakeEngineConfig(options, plan.content));
        engine::Engine& engine = host.GetEngine();
        Progress progress;
        {
            AutomationSession session(engine, options);
            host.SetBeforeFrame([&](double now) {
                Observe(progress, now);
                // The limit runs from the first Gameplay frame, so menu and loading time do not
                // use it up. On the quitting frame the session is not called.
                if (progress.decidedAt >= 0 ||
                    (progress.gameplayFrom >= 0 && now - progress.gameplayFrom > plan.maxSeconds))
                    return engine.RequestQuit();
                session.BeforeFrame(now);
            });
            StartApplication(engine);
            // An outer bound for a level that never starts: with maxSeconds at 90, Run gets 210.
            host.Run(plan.maxSeconds + 120); // the menu and the level's load come first
            // The callback refers to session, which dies at the closing brace while host lives on,
            // so it is removed first.
            host.SetBeforeFrame({});
        }
        if (engine.ExitCode() != 0) throw std::runtime_error(fmt::format("the game ended with exit code {}", engine.ExitCode()));
        if (progress.gameplayFrom < 0) throw std::runtime_error("the level never started");
        // The store selects the level by zone and index, so the scene name confirms that they led
        // to the planned one.
        if (progress.scene != plan.level)
            throw std::runtime_error(fmt::format("played '{}' instead of '{}'", progress.scene, plan.level));
        Count(r, plan.work / "events.jsonl", progress.field.get());
        // A logged error outranks the result: even a match that was won is reported as Error.
        if (!r.error.empty()) {
            r.outcome = Outcome::Error;
            return r;
        }
        if (progress.decidedAt < 0) {
            r.outcome = Outcome::Undecided;
            r.length = plan.maxSeconds;
            return r;
        }
        // A decided result is never None here, so whatever is not Success counts as lost.
        r.outcome = progress.result == GameResult::Success ? Outcome::Won : Outcome::Lost;
        r.length = progress.decidedAt - progress.gameplayFrom;
    } catch (const std::exception& e) {
        // Failures become a result, not an exception for the caller; counts gathered before the
        // throw stay in r.
        r.outcome = Outcome::Error;
        r.error = e.what();
    }
    return r;
}

} // namespace Velmora::Sim
