// The simulator's report math: the Wilson interval, percentiles, a level's summary and its flags, the
// worker's result records, the CSV's quoting, and the difficulty curve's bands and its file's errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SimReport.h"

using namespace Velmora::Sim;

namespace {

// Builds a minimal finished match; fields not set here keep their defaults. The level is fixed to
// Level01 whatever name the caller later passes to Summarise, which is why a failed run in the
// Level03 summary below still says Level01.
MatchResult Match(Outcome outcome, double length, std::uint32_t seed = 1) {
    MatchResult r;
    r.level = "Level01";
    r.seed = seed;
    r.outcome = outcome;
    r.length = length;
    return r;
}

// The matches share one length, so their median is exactly `length` and a case can vary the win
// rate and the median independently. Wins come first, then losses, each with the default seed 1.
std::vector<MatchResult> Matches(int wins, int losses, double length) {
    std::vector<MatchResult> out;
    for (int i = 0; i < wins; ++i) out.push_back(Match(Outcome::Won, length));
    for (int i = 0; i < losses; ++i) out.push_back(Match(Outcome::Lost, length));
    return out;
}

} // namespace

// The expected bounds fix z at 1.96. For 1 of 1 the low bound is 1 / (1 + 1.96²) = 1 / 4.8416 =
// 0.206543; the finer z of 1.959964 would give 0.206549 and miss the 1e-6 tolerance. Zero trials
// must give the whole range 0 to 1 instead of dividing by zero.
TEST(SimReportTest, WilsonIntervalMatchesTheTextbookValues) {
    struct Case {
        int successes, trials;
        double low, high;
    };
    const Case cases[] = {
        {5, 10, 0.236590, 0.763410}, {0, 10, 0.0, 0.277540},     {10, 10, 0.722460, 1.0},
        {1, 1, 0.206543, 1.0},       {30, 100, 0.218948, 0.395850}, {70, 100, 0.604150, 0.781052},
        {0, 0, 0.0, 1.0}, // nothing known
    };
    for (const Case& c : cases) {
        const Interval i = WilsonInterval(c.successes, c.trials);
        EXPECT_NEAR(i.low, c.low, 1e-6) << c.successes << "/" << c.trials;
        EXPECT_NEAR(i.high, c.high, 1e-6) << c.successes << "/" << c.trials;
    }
}

// The rank is p * (n - 1) in the sorted values, counted from 0, and a fractional rank blends its
// two neighbours. For ten values and p = 0.9 it is 8.1, a tenth of the way from 9 to 10, so 9.1;
// for p = 0.5 it is 4.5, so 5.5. One value answers for every p, and an empty list gives 0.
TEST(SimReportTest, PercentilesInterpolateBetweenClosestRanks) {
    const std::vector<double> tens = {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}; // unsorted on purpose
    EXPECT_DOUBLE_EQ(Percentile(tens, 0.5), 5.5);
    EXPECT_DOUBLE_EQ(Percentile(tens, 0.9), 9.1);
    EXPECT_DOUBLE_EQ(Percentile(tens, 0.0), 1);
    EXPECT_DOUBLE_EQ(Percentile(tens, 1.0), 10);
    EXPECT_DOUBLE_EQ(Percentile({42}, 0.9), 42);
    EXPECT_DOUBLE_EQ(Percentile({60, 30, 90}, 0.5), 60);
    EXPECT_DOUBLE_EQ(Percentile({}, 0.5), 0);
}

// Pins the default Limits: a win rate of 30 to 70 % and a median of 45 to 180 s, with the ends
// included. Rate and length are judged separately, so 10-0 at 20 s breaks both and collects two
// flags.
TEST(SimReportTest, LevelsAreFlaggedOutsideTheWinRateAndLengthLimits) {
    struct Case {
        int wins, losses;
        double length;
        std::size_t flags;
    };
    const Case cases[] = {
        {5, 5, 90, 0},  // even and of a good length
        {3, 7, 45, 0},  // both exactly on the limits: not flagged
        {7, 3, 180, 0},
        {2, 8, 90, 1},  // 20 %
        {8, 2, 90, 1},  // 80 %
        {5, 5, 44, 1},  // too short
        {5, 5, 181, 1}, // too long
        {10, 0, 20, 2}, // both
    };
    for (const Case& c : cases) {
        const LevelSummary s = Summarise("Level01", Matches(c.wins, c.losses, c.length), Limits{});
        EXPECT_EQ(s.flags.size(), c.flags) << c.wins << "-" << c.losses << " at " << c.length << " s";
    }
}

TEST(SimReportTest, FailedAndUndecidedRunsStayOutOfTheRatesAndLengths) {
    std::vector<MatchResult> runs = {Match(Outcome::Won, 60), Match(Outcome::Lost, 100), Match(Outcome::Won, 80),
                                     Match(Outcome::Undecided, 600), Match(Outcome::Error, 0, 9)};
    // Only runs 0 and 4 carry goals, so the sums checked below are run 0's 1 and 2 exactly when
    // the failed run is left out; counting it would give 6 and 7.
    runs[0].player.goals = {1, 2, 0};
    runs[4].player.goals = {5, 5, 5}; // a crashed run's counts are not trusted
    runs[4].error = "the worker crashed (signal 6: Aborted)";
    const LevelSummary s = Summarise("Level03", runs, Limits{});
    EXPECT_EQ(s.matches, 5);
    EXPECT_EQ(s.wins, 2);
    EXPECT_EQ(s.losses, 1);
    EXPECT_EQ(s.undecided, 1);
    EXPECT_EQ(s.errors, 1);
    // The divisor is the three decided matches, not all five: 2 / 3 instead of 2 / 5.
    EXPECT_NEAR(s.winRate, 2.0 / 3, 1e-12);
    // Lengths stay in run order, so the median (80, the middle of 60, 80, 100) has to be found
    // without sorting this list in place. The undecided run's 600 s is missing from it.
    EXPECT_EQ(s.lengths, (std::vector<double>{60, 100, 80}));
    EXPECT_DOUBLE_EQ(s.medianLength, 80);
    EXPECT_EQ(s.player.goals[0], 1);
    EXPECT_EQ(s.player.goals[1], 2);
    ASSERT_EQ(s.failed.size(), 1u);
    EXPECT_EQ(s.failed[0].seed, 9u);
    EXPECT_EQ(s.failed[0].level, "Level01");

    // With nothing decided there is no rate or median to judge, so this single flag replaces the
    // limit checks instead of joining them.
    const LevelSummary none = Summarise("Level04", {Match(Outcome::Error, 0)}, Limits{});
    ASSERT_EQ(none.flags.size(), 1u);
    EXPECT_EQ(none.flags[0], "no match was decided");
}

TEST(SimReportTest, AWorkersRecordRoundTripsAndAMalformedOneNamesItsField) {
    MatchResult r = Match(Outcome::Lost, 73.25, 17);
    r.enemy.goals = {1, 2, 3};
    r.enemy.points = 14;
    r.player.takeovers = 2;
    r.player.knockouts = 1;
    r.enemy.falls = 3;
    r.enemy.offField = 1;
    // The comparison goes through JSON, so a field that is written but not read back would show up
    // as its default. The values set above differ from zero for that reason.
    const MatchResult back = MatchResult::FromJson(r.ToJson());
    EXPECT_EQ(back.ToJson(), r.ToJson());

    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {{"/seed", "x", "seed: expected a number"},
                          {"/level", 3, "level: expected a string"},
                          {"/enemy/goals/far", 1.5, "enemy/goals/far: expected an integer"},
                          {"/player/takeovers", nullptr, "player/takeovers: expected an integer"}};
    for (const Case& c : cases) {
        // Each case starts from a fresh valid record, so the overwritten field is the only thing
        // wrong. The error names the field by the same path without its leading slash.
        nlohmann::json json = r.ToJson();
        json[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            MatchResult::FromJson(json);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << c.pointer << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(SimReportTest, TheCsvHasAHeaderAndOneRowPerLevel) {
    Report report;
    report.levels.push_back(Summarise("Level01", Matches(1, 9, 30), Limits{}));
    const std::string csv = report.ToCsv();
    const auto firstLine = csv.substr(0, csv.find('\n'));
    // rfind with position 0 can match only at the start, which makes it a "starts with" check;
    // later columns may change without breaking it.
    EXPECT_EQ(firstLine.rfind("level,skill,zone,matches,wins,losses,", 0), 0u);
    const auto row = csv.substr(csv.find('\n') + 1);
    // Skill and zone are not passed to Summarise here, so "average" and 1 are what such a summary
    // reports. The rate is a fraction with four decimals: 1 of 10 is 0.1000.
    EXPECT_EQ(row.rfind("Level01,average,1,10,1,9,0,0,0.1000,", 0), 0u) << row;
    // Both flags share the last cell, joined by "; ". They contain no comma, so the cell stands
    // without quotes.
    EXPECT_NE(row.find(",yes,win rate 10 % outside 30-70 %; median length 30.0 s outside 45-180 s\n"),
              std::string::npos)
        << row;
}

namespace {

// The temporary stream is closed at the end of its statement, so the text is on file before the
// path is returned. An existing file of that name is overwritten; the caller removes the file.
std::filesystem::path WriteCurve(const std::string& name, const std::string& text) {
    const auto file = std::filesystem::temp_directory_path() / (name + ".json");
    std::ofstream(file) << text;
    return file;
}

} // namespace

// A band is looked up in the level's own entry, then in its zone, and otherwise is 0 to 1. Zones
// count from 0 and an index past the end uses the last one: zone 9 of a list of two reads entry 1.
// The length limits are the same for every level and skill.
TEST(SimReportTest, TheCurveGivesEachLevelAndSkillItsBand) {
    const auto file = WriteCurve("curve-bands", R"({
        "medianLength": [40, 150],
        "zones": [{"novice": [0.8, 1], "average": [0.75, 1]}, {"average": [0.62, 0.88]}],
        "levels": {"Level01": {"novice": [0.95, 1]}}})");
    const Curve curve = Curve::Read(file);
    struct Case {
        const char* level;
        int zone;
        const char* skill;
        double low, high;
    };
    const Case cases[] = {
        {"Level01", 0, "novice", 0.95, 1},    // the level's own band wins over its zone's
        {"Level01", 0, "average", 0.75, 1},   // a skill the level does not name keeps the zone's
        {"Level02", 0, "novice", 0.80, 1},
        {"Level05", 1, "average", 0.62, 0.88},
        {"Level05", 1, "expert", 0, 1},       // a skill the zone does not name: any rate
        {"Level40", 9, "average", 0.62, 0.88}, // past the list: the last zone's
    };
    for (const Case& c : cases) {
        const Limits l = curve.For(c.level, c.zone, c.skill);
        EXPECT_DOUBLE_EQ(l.minWinRate, c.low) << c.level << " " << c.skill;
        EXPECT_DOUBLE_EQ(l.maxWinRate, c.high) << c.level << " " << c.skill;
        EXPECT_DOUBLE_EQ(l.minMedianLength, 40);
        EXPECT_DOUBLE_EQ(l.maxMedianLength, 150);
    }
    // A level held to its band: 9 of 10 won is below Level01's 95 % for the novice, inside Level02's 80 %.
    EXPECT_EQ(Summarise("Level01", Matches(9, 1, 60), curve.For("Level01", 0, "novice")).flags,
              std::vector<std::string>{"win rate 90 % outside 95-100 %"});
    // The 60 s median lies within the curve's 40 to 150 s, so only the win rate can raise a flag
    // here.
    EXPECT_TRUE(Summarise("Level02", Matches(9, 1, 60), curve.For("Level02", 0, "novice")).flags.empty());
    std::filesystem::remove(file);
}

// Messages are compared whole, and the field is given as a JSON pointer, with list entries counted
// from 0. Unknown keys are errors at the top level as well as among the skills, and skill names
// are case-sensitive.
TEST(SimReportTest, AMalformedCurveIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message; // after "<file>: "
    };
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"zones": [{}]})", "/medianLength: missing"},
        {R"({"medianLength": [150, 40], "zones": [{}]})", "/medianLength: low 150 is above high 40"},
        {R"({"medianLength": [40, 150], "zones": []})", "/zones: expected a list of zones"},
        {R"({"medianLength": [40, 150], "zones": [{"novice": [0.8]}]})", "/zones/0/novice: expected [low, high]"},
        {R"({"medianLength": [40, 150], "zones": [{"novice": [0.8, 1.2]}]})", "/zones/0/novice: a win rate lies in 0..1"},
        {R"({"medianLength": [40, 150], "zones": [{}], "levels": {"Level01": {"expert": "high"}}})",
         "/levels/Level01/expert: expected [low, high]"},
        // Hostile or mistyped curves: each would otherwise be read as a curve that holds nothing.
        {R"({"medianLength": [-5, 150], "zones": [{}]})", "/medianLength: a length of -5 s is below 0"},
        {R"({"medianLength": [40, 150], "zones": [{"avrage": [0.5, 1]}]})",
         "/zones/0/avrage: not a bot skill (known: novice, average, expert)"},
        {R"({"medianLength": [40, 150], "zones": [{}], "levels": {"Level01": {"Novice": [0.9, 1]}}})",
         "/levels/Level01/Novice: not a bot skill (known: novice, average, expert)"},
        {R"({"medianLength": [40, 150], "zones": [{}], "level": {"Level01": {"novice": [0.9, 1]}}})",
         "/level: not a field of the curve (known: comment, medianLength, zones, levels)"},
        {R"({"medianLength": [40, 150], "zones": [[0.5, 1]]})", "/zones/0: expected an object of skill bands"},
        {R"({"medianLength": [40, 150], "zones": {"average": [0.5, 1]}})", "/zones: expected a list of zones"},
    };
    for (const Case& c : cases) {
        const auto file = WriteCurve("curve-bad", c.text);
        try {
            Curve::Read(file);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), file.string() + ": " + c.message) << c.text;
        }
        // Placed after the catch so that the file goes away whether the curve was refused or
        // accepted; the next case writes the same name again.
        std::filesystem::remove(file);
    }
    try {
        Curve::Read("/nonexistent/curve.json");
        ADD_FAILURE() << "a missing file accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/curve.json: cannot be read");
    }
}

TEST(SimReportTest, ACurveThatIsNoFileOrNoJsonIsRefusedWithTheParsersReason) {
    // Files that are not a curve at all: a folder, a device that never ends, cut or out-of-range JSON,
    // a file too large to be one. The message begins with what follows "<file>: ".
    const auto folder = std::filesystem::temp_directory_path() / "velmora-sim-curve-folder";
    std::filesystem::create_directories(folder);
    const auto large = std::filesystem::temp_directory_path() / "velmora-sim-curve-large.json";
    {
        // The inner block closes the stream, so the whole text has been written out before Read
        // looks at the file's size.
        std::ofstream out(large);
        // 2u << 20 is 2,097,152 characters, twice the 1024 KiB limit. The text is otherwise a
        // valid curve, so its size is the only ground for refusal.
        out << R"({"comment": ")" << std::string(2u << 20, 'x') << R"(", "medianLength": [40, 150], "zones": [{}]})";
    }
    struct Case {
        std::filesystem::path file;
        const char* text; // written to the file when not null
        const char* begins;
    };
    // /dev/zero has no end, so the file type must be checked before any reading or the test would
    // hang. 1e999 is well-formed JSON but too large for a double, hence the parser's out_of_range
    // error instead of a parse_error.
    const Case cases[] = {
        {folder, nullptr, "not a regular file"},
        {"/dev/zero", nullptr, "not a regular file"},
        {large, nullptr, "larger than 1024 KiB"},
        {std::filesystem::temp_directory_path() / "velmora-sim-curve-cut.json", R"({"medianLength": [40, 150], "zones": [)",
         "not JSON ([json.exception.parse_error.101] parse error at line 1"},
        {std::filesystem::temp_directory_path() / "velmora-sim-curve-huge.json", R"({"medianLength": [40, 1e999], "zones": [{}]})",
         "not JSON ([json.exception.out_of_range.406]"},
    };
    for (const Case& c : cases) {
        if (c.text) std::ofstream(c.file) << c.text;
        try {
            Curve::Read(c.file);
            ADD_FAILURE() << c.file << " accepted";
        } catch (const std::runtime_error& e) {
            const std::string expected = c.file.string() + ": " + c.begins;
            // Only the beginning is compared, because the rest is the JSON library's own wording.
            // A message shorter than expected is no problem for substr: it yields the whole
            // message, which then differs.
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << e.what();
        }
        // A null text marks a path this loop did not write, so neither the device nor the two
        // paths made above are deleted here.
        if (c.text) std::filesystem::remove(c.file);
    }
    std::filesystem::remove(folder);
    std::filesystem::remove(large);
}

TEST(SimReportTest, ACurveBandForALevelThatIsNotAuthoredIsRefused) {
    // A renamed or mistyped level would keep its zone's band without a word.
    const auto file = WriteCurve("curve-levels", R"({"medianLength": [40, 150], "zones": [{}],
        "levels": {"Level01": {"novice": [0.9, 1]}, "Level1": {"novice": [0.9, 1]}}})");
    // Read accepts the unknown Level1, since the file alone cannot tell which levels exist. The
    // caller must pass the authored names to RefuseUnknownLevels as a second step.
    const Curve curve = Curve::Read(file);
    EXPECT_NO_THROW(curve.RefuseUnknownLevels({"Level01", "Level1"}));
    try {
        curve.RefuseUnknownLevels({"Level01", "Level02"});
        ADD_FAILURE() << "Level1 accepted";
    } catch (const std::runtime_error& e) {
        // The curve remembers the file it was read from, so this later check can still name it.
        // Level01 is in the list and passes; Level1 is the entry reported.
        EXPECT_EQ(std::string(e.what()), file.string() + ": /levels/Level1: not an authored level; its bands would hold nothing");
    }
    std::filesystem::remove(file);
}
