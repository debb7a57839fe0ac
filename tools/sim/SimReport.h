#pragma once
// The balance simulator's numbers: one record per match, the per-level summary drawn from them (win
// rate with its 95 % Wilson interval, median and p90 match length, goals by distance band, takeovers,
// knockouts, falls, failed runs), the flags, and the three report files (JSON, CSV, HTML with inline
// SVG plots). Plain code: no engine, so the math is tested on its own.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmora::Sim {

// Distance bands of a goal, by the field's point thresholds: near scores 1, mid 2, far 3 (before any
// shoot-area multiplier).
enum Band { Near = 0, Mid = 1, Far = 2 };
constexpr int BandCount = 3;
const char* BandName(int band);

// What one side did in a match.
struct SideCounts {
    std::array<int, BandCount> goals{};
    int points = 0;
    int takeovers = 0;  // balls this side took from the other
    int knockouts = 0;  // knockout shots of this side that floored the other
    int falls = 0;      // times this side was knocked over (any cause)
    int offField = 0;   // times this side fell off the field

    nlohmann::json ToJson() const;
    static SideCounts FromJson(const nlohmann::json& json);
    SideCounts& operator+=(const SideCounts& other);
};

enum class Outcome { Won, Lost, Undecided, Error };
const char* OutcomeName(Outcome outcome);
Outcome OutcomeFromName(const std::string& name); // Error for an unknown name

struct MatchResult {
    std::string level;
    std::uint32_t seed = 0;
    Outcome outcome = Outcome::Error;
    double length = 0;  // seconds of play, from Gameplay to the result
    std::string error;  // why a run failed (crash, exit code, first error line)
    SideCounts player;
    SideCounts enemy;

    nlohmann::json ToJson() const;
    // Throws std::runtime_error naming the field for a malformed record (a worker's output).
    static MatchResult FromJson(const nlohmann::json& json);
};

struct Interval {
    double low = 0;
    double high = 1;
};

// The Wilson score interval of `successes` out of `trials` (z = 1.96: 95 %); [0, 1] for no trials.
Interval WilsonInterval(int successes, int trials, double z = 1.96);
// The q-quantile (0..1) of `values` by linear interpolation between closest ranks (the usual
// "type 7"); 0 for no values. `values` need not be sorted.
double Percentile(std::vector<double> values, double q);

struct Limits {
    double minWinRate = 0.30;
    double maxWinRate = 0.70;
    double minMedianLength = 45;
    double maxMedianLength = 180;
};

// The difficulty curve the levels are held to: per zone and bot skill a band of win rates, one band
// of median match lengths, and bands for single levels that override their zone's. Read from a JSON
// file (data/balance/curve.json):
//   {"medianLength": [40, 150],
//    "zones": [{"novice": [0.8, 1], "average": [0.7, 1], "expert": [0.6, 1]}, ...],
//    "levels": {"Level01": {"novice": [0.95, 1]}}}
// Zones past the list's end take its last entry; a skill a zone does not name may win at any rate.
struct Curve {
    using Bands = std::map<std::string, std::pair<double, double>>; // skill -> [low, high]
    std::pair<double, double> medianLength{45, 180};
    std::vector<Bands> zones;
    std::map<std::string, Bands> levels;
    std::string file; // where it was read from

    // Throws std::runtime_error naming the file and the field for a file that cannot be read (not a
    // regular file, over 1 MiB, not JSON), an unknown field or skill, or a malformed band (not two
    // numbers, low above high, a rate outside 0..1, a negative length).
    static Curve Read(const std::filesystem::path& file);
    // Throws naming the file and the field when `levels` names a level that is not among `authored`.
    void RefuseUnknownLevels(const std::vector<std::string>& authored) const;
    // The limits of `level` in `zone` (0-based) for `skill`.
    Limits For(const std::string& level, int zone, const std::string& skill) const;
};

struct LevelSummary {
    std::string level;
    std::string skill = "average"; // the bot's
    int zone = 0;                  // 0-based
    Limits limits;                 // the band it is held to
    int matches = 0;
    int wins = 0;
    int losses = 0;
    int undecided = 0;
    int errors = 0;
    double winRate = 0;       // wins / decided matches
    Interval winInterval;
    double medianLength = 0;  // over decided matches
    double p90Length = 0;
    std::vector<double> lengths; // decided matches, in run order
    SideCounts player;
    SideCounts enemy;
    std::vector<std::string> flags; // why the level is flagged; empty when it is not
    std::vector<MatchResult> failed; // the runs that ended in an error

    nlohmann::json ToJson() const;
};

// `results` of one level, in run order.
LevelSummary Summarise(const std::string& level, const std::vector<MatchResult>& results, const Limits& limits);

// The bots' colours in the plots.
const char* SkillColour(const std::string& skill);

struct Report {
    std::uint32_t seed = 0;
    int matchesPerLevel = 0;
    int jobs = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;  // of the workers
    double playSeconds = 0; // of play in every match
    std::vector<std::string> skills;
    std::vector<LevelSummary> levels; // one per level and skill: the levels in order, the skills in each
    // Stopped by a signal before every match was played: the levels hold the matches that finished.
    std::string partial; // empty, or what stopped the run ("SIGINT", "SIGTERM")

    nlohmann::json ToJson() const;
    std::string ToCsv() const;
    std::string ToHtml() const;
    // The HTML's difficulty curve on its own, for pages that show it as a picture (docs/balance.md).
    std::string ToCurveSvg() const;
    // Writes report.json, report.csv, report.html and curve.svg into `folder` (made if missing), each to a
    // temporary file renamed over the old one, so a full disk or a file size limit never leaves a cut
    // report; throws std::runtime_error naming the file when one cannot be written.
    void Write(const std::filesystem::path& folder) const;
};

} // namespace Velmora::Sim
