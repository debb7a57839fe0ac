#pragma once
// Runs the simulator's matches in worker processes: one forked process per match, at most `jobs` at a
// time, so a crash or a hang takes one match with it and never the run. A worker that dies, exits
// without a result or outlives its time limit becomes an Error result naming its level and seed.
// Progress (matches done, rate, time left) goes to stderr as a bar on a terminal, as a line per
// tenth otherwise.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SimReport.h"

namespace Velmora::Sim {

struct LevelEntry {
    std::string scene;
    int zone = 0;
    int index = 0;
};

// The authored levels, in play order, from the content's zone list. Throws std::runtime_error naming
// the file and the field when it cannot be read.
std::vector<LevelEntry> ReadLevels(const std::filesystem::path& content);

struct RunPlan {
    std::vector<LevelEntry> levels;
    std::vector<std::string> skills{"average"}; // the bot's, each level played with each
    bool fresh = false; // first-time players (see MatchPlan)
    int matches = 1;
    int jobs = 1;
    std::uint32_t seed = 1;
    double maxSeconds = 600;
    std::filesystem::path content;
    std::filesystem::path work; // scratch folder, made and removed by Run
    std::string crash;          // "LEVEL:MATCH": that worker aborts (a test of crash reporting)
    bool progress = true;
};

struct RunOutcome {
    // Every finished match's result per level and skill (row level * skills + skill), matches in seed
    // order.
    std::vector<std::vector<MatchResult>> results;
    // SIGINT or SIGTERM stopped the run (the workers were killed, unplayed matches are left out): its
    // number, else 0.
    int stoppedBy = 0;
    double cpuSeconds = 0; // of the workers, user and system
};

// Plays the plan in worker processes (each dies with this process). SIGINT and SIGTERM, once the
// stop handlers are installed (engine::InstallStopSignalHandlers), end the run early.
RunOutcome RunMatches(const RunPlan& plan);

} // namespace Velmora::Sim
