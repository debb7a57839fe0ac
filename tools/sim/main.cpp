// velmora-sim: the balance simulator.
//   velmora-sim [--levels all|Level01,Level05] [--skills novice,average,expert] [--matches N] [--jobs J]
//               [--seed S] [--out FOLDER] [--max-seconds S] [--content DIR] [--curve FILE] [--check]
//               [--fresh] [--quiet]
// Plays N bot-against-opponent matches on each level with each bot skill in J worker processes and
// writes FOLDER/report.json, report.csv, report.html and curve.svg; a level is flagged when it leaves the
// difficulty curve's band for its zone and skill. Exit code 1 with --check when some level is
// flagged, else 0; 2 for a refused command line or content that cannot be read; 128 + the signal when
// SIGINT or SIGTERM stopped the run (the report then holds the finished matches, marked partial).

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "SimReport.h"
#include "SimRunner.h"
#include "engine/app/CommandLine.h"
#include "engine/host/StopSignals.h"

namespace {

struct Options {
    std::string levels = "all";
    int matches = 20;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::uint32_t seed = 1;
    std::string out = "report";
    double maxSeconds = 600;
    std::string content = VELMORA_DATA_DIR;
    std::string skills = "average";
    std::string curve; // empty: CONTENT/balance/curve.json
    std::string crash;
    bool check = false;
    bool fresh = false;
    bool quiet = false;
};

// The entries of a comma-separated list, empty ones included ("a,,b" and "a," have an empty entry,
// which getline alone would drop at the end).
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    std::size_t from = 0;
    for (;;) {
        const auto comma = list.find(',', from);
        entries.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (entries.size() == 1 && entries[0].empty()) entries.clear();
    return entries;
}

std::vector<std::string> ChooseSkills(const std::string& names) {
    std::vector<std::string> chosen;
    const auto entries = Entries(names);
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const std::string& name = entries[position];
        if (name != "novice" && name != "average" && name != "expert")
            throw std::invalid_argument(fmt::format(
                "--skills: entry {} '{}' is not a bot skill (known: novice, average, expert)", position + 1, name));
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) chosen.push_back(name);
    }
    if (chosen.empty()) throw std::invalid_argument("--skills: no skill named");
    return chosen;
}

std::vector<Velmora::Sim::LevelEntry> ChooseLevels(const std::string& names,
                                                   const std::vector<Velmora::Sim::LevelEntry>& authored) {
    if (names == "all") return authored;
    std::vector<Velmora::Sim::LevelEntry> chosen;
    std::set<std::string> seen;
    const auto entries = Entries(names);
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const std::string& name = entries[position];
        auto it = std::find_if(authored.begin(), authored.end(), [&](const auto& l) { return l.scene == name; });
        if (it == authored.end()) {
            std::string known;
            for (const auto& l : authored) known += (known.empty() ? "" : ", ") + l.scene;
            throw std::invalid_argument(
                fmt::format("--levels: entry {} '{}' is not an authored level (known: all, {})", position + 1, name, known));
        }
        if (seen.insert(name).second) chosen.push_back(*it);
    }
    if (chosen.empty()) throw std::invalid_argument("--levels: no level named");
    return chosen;
}

// Four workers per core: beyond that they wait on each other and only hold memory.
int MaxJobs() { return 4 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"velmora-sim: bot-against-opponent matches per level, with a balance report"};
    app.add_option("--levels", o.levels, "all, or level scene names separated by commas (Level01,Level05)");
    app.add_option("--matches", o.matches, "Matches per level")->check(CLI::PositiveNumber);
    app.add_option("--jobs", o.jobs, "Worker processes (default: the number of cores)")->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the first match; match i plays on seed + i");
    app.add_option("--out", o.out, "Folder for report.json, report.csv, report.html and curve.svg");
    app.add_option("--max-seconds", o.maxSeconds, "Seconds of play after which a match counts as undecided")
        ->check(CLI::Range(1.0, 36000.0));
    app.add_option("--skills", o.skills, "The bot's skills, separated by commas: novice, average, expert");
    app.add_option("--content", o.content, "The game's content folder");
    app.add_option("--curve", o.curve, "The difficulty curve (default: CONTENT/balance/curve.json)");
    app.add_flag("--check", o.check, "Exit with code 1 when a level leaves its band of the curve");
    app.add_flag("--fresh", o.fresh, "First-time players: no tutorial done, on the first level");
    app.add_option("--crash", o.crash, "LEVEL:MATCH: that worker aborts (tests the crash report)")->group("");
    app.add_flag("--quiet", o.quiet, "No progress bar");
    if (auto code = engine::ParseCommandLine(app, argc, argv)) return *code;

    try {
        // CLI11's range lets nan through, and more workers than this only thrash the machine.
        if (!(o.maxSeconds >= 1 && o.maxSeconds <= 36000))
            throw std::invalid_argument(fmt::format("--max-seconds: {} is not in [1 - 36000]", o.maxSeconds));
        const int maxJobs = MaxJobs();
        if (o.jobs > maxJobs)
            throw std::invalid_argument(
                fmt::format("--jobs: {} is more than {} (four workers per core of this machine)", o.jobs, maxJobs));
        Velmora::Sim::RunPlan plan;
        const auto authored = Velmora::Sim::ReadLevels(o.content);
        plan.levels = ChooseLevels(o.levels, authored);
        plan.skills = ChooseSkills(o.skills);
        plan.fresh = o.fresh;
        if (o.fresh && (plan.levels.size() != 1 || plan.levels[0].scene != authored.front().scene))
            throw std::invalid_argument(fmt::format("--fresh: a first-time player starts on {}; name only it in --levels",
                                                    authored.front().scene));
        const auto curve = Velmora::Sim::Curve::Read(
            o.curve.empty() ? std::filesystem::path(o.content) / "balance" / "curve.json" : std::filesystem::path(o.curve));
        std::vector<std::string> authoredNames;
        for (const auto& level : authored) authoredNames.push_back(level.scene);
        curve.RefuseUnknownLevels(authoredNames);
        plan.matches = o.matches;
        plan.jobs = o.jobs;
        plan.seed = o.seed;
        plan.maxSeconds = o.maxSeconds;
        plan.content = o.content;
        plan.work = std::filesystem::path(o.out) / "runs";
        plan.crash = o.crash;
        plan.progress = !o.quiet;
        if (!o.quiet)
            std::fprintf(stderr, "velmora-sim: %zu levels x %zu skills x %d matches on %d workers\n", plan.levels.size(),
                         plan.skills.size(), o.matches, o.jobs);
        const auto start = std::chrono::steady_clock::now();
        // Ctrl-C or kill: the workers stop, and the matches that finished are reported as a partial run.
        engine::InstallStopSignalHandlers();
        ::signal(SIGXFSZ, SIG_IGN); // past a file size limit a write fails (and is reported), not the process
        const auto outcome = Velmora::Sim::RunMatches(plan);
        const auto& results = outcome.results;
        Velmora::Sim::Report report;
        report.seed = o.seed;
        report.matchesPerLevel = o.matches;
        report.jobs = o.jobs;
        report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (outcome.stoppedBy) report.partial = outcome.stoppedBy == SIGINT ? "SIGINT" : "SIGTERM";
        report.cpuSeconds = outcome.cpuSeconds;
        report.skills = plan.skills;
        int flagged = 0;
        for (std::size_t row = 0; row < results.size(); ++row) {
            const auto& level = plan.levels[row / plan.skills.size()];
            const std::string& skill = plan.skills[row % plan.skills.size()];
            auto summary = Velmora::Sim::Summarise(level.scene, results[row], curve.For(level.scene, level.zone, skill));
            summary.skill = skill;
            summary.zone = level.zone;
            for (const auto& match : results[row])
                if (match.outcome != Velmora::Sim::Outcome::Error) report.playSeconds += match.length;
            report.levels.push_back(std::move(summary));
            const auto& s = report.levels.back();
            flagged += s.flags.empty() ? 0 : 1;
            std::printf("%-8s %-7s won %3d lost %3d undecided %2d errors %2d  win %5.1f %% [%4.1f-%5.1f]  median %6.1f s  p90 %6.1f s%s%s\n",
                        s.level.c_str(), s.skill.c_str(), s.wins, s.losses, s.undecided, s.errors, s.winRate * 100,
                        s.winInterval.low * 100, s.winInterval.high * 100, s.medianLength, s.p90Length,
                        s.flags.empty() ? "" : "  FLAGGED: ", fmt::format("{}", fmt::join(s.flags, "; ")).c_str());
        }
        report.Write(o.out);
        if (outcome.stoppedBy) {
            std::printf("stopped by %s: a partial report of the finished matches in %s (%.1f s)\n",
                        report.partial.c_str(), o.out.c_str(), report.wallSeconds);
            return 128 + outcome.stoppedBy;
        }
        std::printf("%d of %zu level runs flagged; report in %s (%.1f s, %.0f s of CPU for %.0f s of play: %.0fx real "
                    "time per core)\n",
                    flagged, report.levels.size(), o.out.c_str(), report.wallSeconds, report.cpuSeconds,
                    report.playSeconds, report.cpuSeconds > 0 ? report.playSeconds / report.cpuSeconds : 0.0);
        return o.check && flagged ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-sim: %s\n", e.what());
        return 2;
    }
}
