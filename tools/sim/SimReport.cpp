/*
 * Turns the results of simulated matches into a balance report and checks them against a
 * difficulty curve read from JSON. Single results go to JSON and back through ToJson and FromJson.
 * Curve::Read loads the bands, Curve::For picks the limits for one level and skill, and Summarise
 * folds that pair's results into one row, with flags where the row breaks its limits. A Report
 * holds those rows and renders them as JSON, CSV, HTML and SVG, and Report::Write puts the four
 * files on disk. The readers throw std::runtime_error with the path of the bad field, and each
 * caller up the chain puts its own part in front.
 */
#include "SimReport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

namespace Velmora::Sim {

// These names are the keys of the goals object in JSON as well as parts of the CSV column names,
// so renaming one makes SideCounts::FromJson refuse results written earlier. A value that is no
// band gives "?".
const char* BandName(int band) {
    switch (band) {
    case Near: return "near";
    case Mid: return "mid";
    case Far: return "far";
    }
    return "?";
}

// FromJson reads exactly these keys and requires each of them, so a new count has to be added to
// both, and to operator+= and ToCsv as well.
nlohmann::json SideCounts::ToJson() const {
    nlohmann::json bands = nlohmann::json::object();
    for (int b = 0; b < BandCount; ++b) bands[BandName(b)] = goals[static_cast<std::size_t>(b)];
    return {{"goals", bands},       {"points", points}, {"takeovers", takeovers}, {"knockouts", knockouts},
            {"falls", falls},       {"offField", offField}};
}

namespace {

// Reads one required integer; 3.0 counts as a float and is refused. The message carries the path:
// "goals" and "near" give "goals/near: expected an integer", while an empty `where` leaves just
// the field name.
int IntField(const nlohmann::json& json, const char* field, const std::string& where) {
    // The order of the tests matters: operator[] on a const json may only be used with a key that
    // exists, so contains() has to come first.
    if (!json.is_object() || !json.contains(field) || !json[field].is_number_integer())
        throw std::runtime_error(fmt::format("{}{}{}: expected an integer", where, where.empty() ? "" : "/", field));
    return json[field].get<int>();
}

} // namespace

// Nothing falls back to a default: a missing or mistyped count throws, so a damaged result cannot
// pass as one with zero goals.
SideCounts SideCounts::FromJson(const nlohmann::json& json) {
    SideCounts s;
    if (!json.is_object() || !json.contains("goals") || !json["goals"].is_object())
        throw std::runtime_error("goals: expected an object");
    for (int b = 0; b < BandCount; ++b) s.goals[static_cast<std::size_t>(b)] = IntField(json["goals"], BandName(b), "goals");
    s.points = IntField(json, "points", "");
    s.takeovers = IntField(json, "takeovers", "");
    s.knockouts = IntField(json, "knockouts", "");
    s.falls = IntField(json, "falls", "");
    s.offField = IntField(json, "offField", "");
    return s;
}

// Summarise builds a level's totals with this, so a field left out here would stay 0 in the rows
// of the report.
SideCounts& SideCounts::operator+=(const SideCounts& o) {
    for (std::size_t b = 0; b < goals.size(); ++b) goals[b] += o.goals[b];
    points += o.points;
    takeovers += o.takeovers;
    knockouts += o.knockouts;
    falls += o.falls;
    offField += o.offField;
    return *this;
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Undecided: return "undecided";
    case Outcome::Error: return "error";
    }
    return "error";
}

// The inverse of OutcomeName for the three played outcomes. "error" and any unknown word both come
// back as Error, so a strange outcome is counted as a failed run instead of throwing.
Outcome OutcomeFromName(const std::string& name) {
    for (Outcome o : {Outcome::Won, Outcome::Lost, Outcome::Undecided})
        if (name == OutcomeName(o)) return o;
    return Outcome::Error;
}

nlohmann::json MatchResult::ToJson() const {
    return {{"level", level},   {"seed", seed},     {"outcome", OutcomeName(outcome)}, {"length", length},
            {"error", error},   {"player", player.ToJson()}, {"enemy", enemy.ToJson()}};
}

// Rebuilds a result from what ToJson wrote. Every field is required, `error` too, which therefore
// has to be present as a string even when it is empty.
MatchResult MatchResult::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    MatchResult r;
    auto text = [&](const char* field) {
        if (!json.contains(field) || !json[field].is_string())
            throw std::runtime_error(fmt::format("{}: expected a string", field));
        return json[field].get<std::string>();
    };
    r.level = text("level");
    r.outcome = OutcomeFromName(text("outcome"));
    r.error = text("error");
    // The parser stores a whole number without a minus sign as unsigned, so 7 passes while -7 and
    // 7.0 are refused.
    if (!json.contains("seed") || !json["seed"].is_number_unsigned()) throw std::runtime_error("seed: expected a number");
    r.seed = json["seed"].get<std::uint32_t>();
    // Any number will do here: a length that was written as a whole number is still read as a
    // double.
    if (!json.contains("length") || !json["length"].is_number()) throw std::runtime_error("length: expected a number");
    r.length = json["length"].get<double>();
    for (const char* side : {"player", "enemy"}) {
        if (!json.contains(side)) throw std::runtime_error(fmt::format("{}: missing", side));
        try {
            (std::string(side) == "player" ? r.player : r.enemy) = SideCounts::FromJson(json[side]);
        } catch (const std::runtime_error& e) {
            // Puts the side in front of the inner path, so a bad count reads "player/goals/near:
            // expected an integer".
            throw std::runtime_error(fmt::format("{}/{}", side, e.what()));
        }
    }
    return r;
}

namespace {

// Reads a [low, high] pair, where low may equal high. With `rate` both ends must lie in 0..1, so a
// band typed in percent, such as [40, 60], is refused; without it the pair is a length in seconds
// and only has to start at 0 or above.
std::pair<double, double> ReadBand(const nlohmann::json& json, const std::string& where, bool rate) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        throw std::runtime_error(fmt::format("{}: expected [low, high]", where));
    const double low = json[0].get<double>(), high = json[1].get<double>();
    if (low > high) throw std::runtime_error(fmt::format("{}: low {} is above high {}", where, low, high));
    if (rate && (low < 0 || high > 1)) throw std::runtime_error(fmt::format("{}: a win rate lies in 0..1", where));
    if (!rate && low < 0) throw std::runtime_error(fmt::format("{}: a length of {} s is below 0", where, low));
    return {low, high};
}

// Reads the bands of one zone or one level. A skill that is not listed is simply absent from the
// map, and Curve::For then leaves it with whatever limits it had before.
Curve::Bands ReadBands(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: expected an object of skill bands", where));
    Curve::Bands bands;
    for (const auto& [skill, band] : json.items()) {
        // JSON has no comment syntax, so a "comment" key may hold a note of any type; it is
        // skipped before the skill check would refuse it.
        if (skill == "comment") continue;
        // A misspelt skill would leave the real one free to win at any rate without a word.
        if (skill != "novice" && skill != "average" && skill != "expert")
            throw std::runtime_error(
                fmt::format("{}/{}: not a bot skill (known: novice, average, expert)", where, skill));
        bands[skill] = ReadBand(band, where + "/" + skill, true);
    }
    return bands;
}

// A curve is a few hundred bytes; anything near this is not one.
constexpr std::uintmax_t MaxCurveBytes = 1u << 20;

} // namespace

// Loads and checks the whole curve up front, so a mistake in it stops the run with a message
// instead of quietly loosening a band. Every error starts with the file name, followed by the path
// inside the JSON, such as "/zones/0/novice: expected [low, high]".
Curve Curve::Read(const std::filesystem::path& file) {
    const std::string name = file.string();
    // A folder, a device or a pipe would read as garbage, never end or block the run.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // A file that does not exist passes this test and the next on purpose of the `exists` checks,
    // and is then reported as "cannot be read" when the stream fails to open.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::runtime_error(fmt::format("{}: not a regular file", name));
    // The limit is 1 << 20 = 1048576 bytes, which the shift by 10 prints as 1024 KiB.
    if (std::filesystem::exists(status) && std::filesystem::file_size(file, ec) > MaxCurveBytes)
        throw std::runtime_error(fmt::format("{}: larger than {} KiB", name, MaxCurveBytes >> 10));
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", name));
    nlohmann::json json;
    try {
        // The library's exceptions do not derive from std::runtime_error, so they are turned into
        // one here; the catch at the end of the function would not take them.
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: not JSON ({})", name, e.what()));
    }
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: not a JSON object", name));
    try {
        Curve curve;
        curve.file = name;
        // Without this check a misspelt "levels" would be ignored, as that field is optional, and
        // its bands would never apply.
        for (const auto& [key, value] : json.items())
            if (key != "comment" && key != "medianLength" && key != "zones" && key != "levels")
                throw std::runtime_error(
                    fmt::format("/{}: not a field of the curve (known: comment, medianLength, zones, levels)", key));
        if (!json.contains("medianLength")) throw std::runtime_error("/medianLength: missing");
        curve.medianLength = ReadBand(json["medianLength"], "/medianLength", false);
        // At least one zone is required, because a curve without zones would leave every skill
        // without a band of its own at any win rate.
        if (!json.contains("zones") || !json["zones"].is_array() || json["zones"].empty())
            throw std::runtime_error("/zones: expected a list of zones");
        for (std::size_t z = 0; z < json["zones"].size(); ++z)
            curve.zones.push_back(ReadBands(json["zones"][z], fmt::format("/zones/{}", z)));
        if (json.contains("levels")) {
            if (!json["levels"].is_object()) throw std::runtime_error("/levels: expected an object of levels");
            for (const auto& [level, bands] : json["levels"].items())
                curve.levels[level] = ReadBands(bands, "/levels/" + level);
        }
        return curve;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("{}: {}", name, e.what()));
    }
}

// Curve::For looks levels up by exact name, so a misspelt one would never match and its bands
// would go unused. Read cannot check this, since it does not know the authored names; the caller
// has to pass them in.
void Curve::RefuseUnknownLevels(const std::vector<std::string>& authored) const {
    for (const auto& [level, bands] : levels)
        if (std::find(authored.begin(), authored.end(), level) == authored.end())
            throw std::runtime_error(fmt::format("{}: /levels/{}: not an authored level; its bands would hold nothing",
                                                 file, level));
}

// Starts from "any win rate" (0..1), then applies the zone's band for the skill, then the level's
// own. Each step replaces only the skill it lists: if the zone gives average [0.5, 0.7] and the
// level lists only novice, average keeps 0.5..0.7. The median length band is the same for every
// level and skill.
Limits Curve::For(const std::string& level, int zone, const std::string& skill) const {
    Limits limits{0, 1, medianLength.first, medianLength.second};
    if (!zones.empty()) {
        // A zone past the end uses the last entry: with three zones listed, zone 5 reads index 2.
        // The empty check above is needed because std::clamp must not get an upper bound of -1.
        const Bands& bands = zones[static_cast<std::size_t>(std::clamp(zone, 0, static_cast<int>(zones.size()) - 1))];
        if (auto it = bands.find(skill); it != bands.end()) std::tie(limits.minWinRate, limits.maxWinRate) = it->second;
    }
    if (auto l = levels.find(level); l != levels.end())
        if (auto it = l->second.find(skill); it != l->second.end())
            std::tie(limits.minWinRate, limits.maxWinRate) = it->second;
    return limits;
}

// Novice and expert have their own colours; every other name gets the one of average. The plots
// and the legend both call this, so they agree.
const char* SkillColour(const std::string& skill) {
    if (skill == "novice") return "#2e7d32";
    if (skill == "expert") return "#6a1b9a";
    return "#1565c0";
}

// Wilson score interval for a share of successes. Unlike the plain p ± error it keeps a width at 0
// % and 100 %: with z = 1.96, 8 of 10 gives about 0.49..0.94 and 10 of 10 about 0.72..1.
Interval WilsonInterval(int successes, int trials, double z) {
    // No trials say nothing about the rate, so the interval is the whole range; this also avoids a
    // division by zero.
    if (trials <= 0) return {0, 1};
    const double n = trials;
    const double p = successes / n;
    const double z2 = z * z;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
    // Rounding can push an end slightly past 0 or 1, so both are cut back to the range.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Interpolates between the two nearest sorted values. For {10, 20, 30, 40} and q = 0.9 the rank is
// 0.9 * 3 = 2.7, so the result is 30 + 10 * 0.7 = 37. The list is taken by value so that sorting
// leaves the caller's order alone; an empty list gives 0.
double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    q = std::clamp(q, 0.0, 1.0);
    const double rank = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At q = 1 `below` is already the last index, so `above` has to be held there to stay inside
    // the list.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

// Folds the results of one level and one skill into a row. It does not set `skill` or `zone`,
// which the outputs print, so the caller has to fill them in.
LevelSummary Summarise(const std::string& level, const std::vector<MatchResult>& results, const Limits& limits) {
    LevelSummary s;
    s.level = level;
    s.limits = limits;
    for (const MatchResult& r : results) {
        ++s.matches;
        switch (r.outcome) {
        case Outcome::Won: ++s.wins; break;
        case Outcome::Lost: ++s.losses; break;
        case Outcome::Undecided: ++s.undecided; break;
        // This `continue` acts on the loop, not the switch: a failed run is counted in `matches`
        // and `errors` but adds nothing to the lengths or side counts.
        case Outcome::Error: ++s.errors; s.failed.push_back(r); continue;
        }
        // An undecided match only ran into the time limit, so its length would distort the median.
        // What the sides did in it still counts.
        if (r.outcome != Outcome::Undecided) s.lengths.push_back(r.length);
        s.player += r.player;
        s.enemy += r.enemy;
    }
    const int decided = s.wins + s.losses;
    // The rate is taken over decided matches only: 12 wins, 6 losses and 2 undecided give 12 / 18
    // = 0.67, not 0.6.
    s.winRate = decided > 0 ? static_cast<double>(s.wins) / decided : 0;
    s.winInterval = WilsonInterval(s.wins, decided);
    s.medianLength = Percentile(s.lengths, 0.5);
    s.p90Length = Percentile(s.lengths, 0.9);
    // Rate and median are 0 here for want of data, so the checks below would raise flags that mean
    // nothing.
    if (decided == 0) {
        s.flags.push_back("no match was decided");
        return s;
    }
    // The measured rate is compared, not its interval, and a rate exactly on a limit passes. The
    // test uses the unrounded value while the text rounds, so 0.702 against 0.5..0.7 reads "win
    // rate 70 % outside 50-70 %".
    if (s.winRate < limits.minWinRate || s.winRate > limits.maxWinRate)
        s.flags.push_back(fmt::format("win rate {:.0f} % outside {:.0f}-{:.0f} %", s.winRate * 100,
                                      limits.minWinRate * 100, limits.maxWinRate * 100));
    if (s.medianLength < limits.minMedianLength || s.medianLength > limits.maxMedianLength)
        s.flags.push_back(fmt::format("median length {:.1f} s outside {:.0f}-{:.0f} s", s.medianLength,
                                      limits.minMedianLength, limits.maxMedianLength));
    return s;
}

// `zone` counts from 0 inside the program and from 1 in the outputs, here as in the CSV and HTML.
// Win rates stay fractions in 0..1, while the flag texts use percent.
nlohmann::json LevelSummary::ToJson() const {
    nlohmann::json failedRuns = nlohmann::json::array();
    for (const MatchResult& r : failed) failedRuns.push_back({{"seed", r.seed}, {"level", r.level}, {"error", r.error}});
    return {{"level", level},
            {"skill", skill},
            {"zone", zone + 1},
            {"limits",
             {{"winRate", {limits.minWinRate, limits.maxWinRate}},
              {"medianLength", {limits.minMedianLength, limits.maxMedianLength}}}},
            {"matches", matches},
            {"wins", wins},
            {"losses", losses},
            {"undecided", undecided},
            {"errors", errors},
            {"winRate", winRate},
            {"winRateLow", winInterval.low},
            {"winRateHigh", winInterval.high},
            {"medianLength", medianLength},
            {"p90Length", p90Length},
            {"lengths", lengths},
            {"player", player.ToJson()},
            {"enemy", enemy.ToJson()},
            {"flagged", !flags.empty()},
            {"flags", flags},
            {"failedRuns", failedRuns}};
}

nlohmann::json Report::ToJson() const {
    nlohmann::json levelList = nlohmann::json::array();
    // Counts rows, and a row is one level with one skill, so a level flagged for two skills adds
    // 2.
    int flagged = 0;
    for (const LevelSummary& l : levels) {
        levelList.push_back(l.ToJson());
        flagged += l.flags.empty() ? 0 : 1;
    }
    return {{"seed", seed},
            {"matchesPerLevel", matchesPerLevel},
            {"jobs", jobs},
            {"wallSeconds", wallSeconds},
            {"cpuSeconds", cpuSeconds},
            {"playSeconds", playSeconds},
            {"skills", skills},
            {"flaggedLevels", flagged},
            {"partial", !partial.empty()},
            {"stoppedBy", partial.empty() ? nlohmann::json(nullptr) : nlohmann::json(partial)},
            {"levels", levelList}};
}

namespace {

// Quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
    // Plain text goes out unchanged; otherwise the field is wrapped in quotes and each quote
    // inside is doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Meant for text between tags. A single quote passes unchanged, so the result must not go into the
// single-quoted attributes used in this markup.
std::string Html(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

} // namespace

// Writes one line per level and skill. The header is built in the same order as the rows below:
// player before enemy, and for each the goals by band, then points, takeovers, knockouts, falls
// and offField. A change to one has to be made in the other, or the columns shift.
std::string Report::ToCsv() const {
    std::string out = "level,skill,zone,matches,wins,losses,undecided,errors,win_rate,win_rate_low,win_rate_high,median_length,"
                      "p90_length";
    for (const char* side : {"player", "enemy"}) {
        for (int b = 0; b < BandCount; ++b) out += fmt::format(",{}_goals_{}", side, BandName(b));
        out += fmt::format(",{0}_points,{0}_takeovers,{0}_knockouts,{0}_falls,{0}_off_field", side);
    }
    out += ",flagged,flags\n";
    for (const LevelSummary& l : levels) {
        out += fmt::format("{},{},{},{},{},{},{},{},{:.4f},{:.4f},{:.4f},{:.2f},{:.2f}", CsvField(l.level),
                           CsvField(l.skill), l.zone + 1, l.matches, l.wins,
                           l.losses, l.undecided, l.errors, l.winRate, l.winInterval.low, l.winInterval.high,
                           l.medianLength, l.p90Length);
        for (const SideCounts* s : {&l.player, &l.enemy}) {
            for (int g : s->goals) out += fmt::format(",{}", g);
            out += fmt::format(",{},{},{},{},{}", s->points, s->takeovers, s->knockouts, s->falls, s->offField);
        }
        // The flags are joined with "; " into one field, and CsvField quotes them should a flag
        // hold a comma.
        out += fmt::format(",{},{}\n", l.flags.empty() ? "no" : "yes", CsvField(Join(l.flags, "; ")));
    }
    return out;
}

namespace {

// Sizes in SVG units. The plotting area is 280 - 14 - 60 = 206 high; the bottom margin leaves room
// for the slanted level names.
constexpr double PlotHeight = 280, Left = 50, Right = 10, Top = 14, Bottom = 60;

// The report's rows by level, in order: a column of the plots each, its skills side by side.
struct Column {
    std::string level;
    // Points into the vector given to Columns, so that vector must outlive the columns and must
    // not change meanwhile.
    std::vector<const LevelSummary*> rows;
};

// Only neighbouring rows are joined: levels in the order A, A, B, A give three columns, not two.
// The rows of one level therefore have to stand together in the report.
std::vector<Column> Columns(const std::vector<LevelSummary>& rows) {
    std::vector<Column> columns;
    for (const LevelSummary& r : rows) {
        if (columns.empty() || columns.back().level != r.level) columns.push_back({r.level, {}});
        columns.back().rows.push_back(&r);
    }
    return columns;
}

// Each column gets at least 26 units. Up to 26 columns fit the minimum width of 760; 40 columns
// need 50 + 10 + 1040 = 1100.
double PlotWidth(std::size_t columns) { return std::max(760.0, Left + Right + 26.0 * static_cast<double>(columns)); }

// The centre of column i. With 10 columns the step is (760 - 60) / 10 = 70, so the first centre is
// at 50 + 35 = 85. Counting at least one column avoids a division by zero for an empty report.
double X(std::size_t i, std::size_t count) {
    const double step = (PlotWidth(count) - Left - Right) / static_cast<double>(std::max<std::size_t>(count, 1));
    return Left + step * (static_cast<double>(i) + 0.5);
}

// Skill k of n drawn beside its column's centre.
double Offset(std::size_t k, std::size_t n) { return (static_cast<double>(k) - (static_cast<double>(n) - 1) / 2) * 6; }

// SVG's y grows downward, hence the 1 - share: 0 lands at 220, `max` at 14, and 50 of 100 at 117.
// Values outside 0..max are held at the edge. `max` must be above 0; the plots pass 100 or at
// least 30.
double Y(double value, double max) { return Top + (PlotHeight - Top - Bottom) * (1 - std::clamp(value / max, 0.0, 1.0)); }

std::string Axis(const std::vector<Column>& columns, double max, const char* unit, double tick) {
    std::string svg;
    const double width = PlotWidth(columns.size());
    // The small margin keeps the top line if repeated adding should end a hair above `max`.
    for (double v = 0; v <= max + 1e-9; v += tick)
        svg += fmt::format("<line x1='{:.1f}' y1='{:.1f}' x2='{:.1f}' y2='{:.1f}' stroke='#ddd'/>"
                           "<text x='{:.1f}' y='{:.1f}' font-size='10' text-anchor='end'>{:g}{}</text>\n",
                           Left, Y(v, max), width - Right, Y(v, max), Left - 4, Y(v, max) + 3, v, unit);
    // The rotation turns around the text's own anchor, which is its end, so each name finishes
    // under its column and runs down to the left.
    for (std::size_t i = 0; i < columns.size(); ++i)
        svg += fmt::format("<text x='{0:.1f}' y='{1:.1f}' font-size='10' text-anchor='end' "
                           "transform='rotate(-45 {0:.1f} {1:.1f})'>{2}</text>\n",
                           X(i, columns.size()), PlotHeight - Bottom + 12, Html(columns[i].level));
    return svg;
}

// Entries are set from the right edge, 80 units each: three skills at width 760 start at 510, 590
// and 670.
std::string Legend(const std::vector<std::string>& skills, double width) {
    std::string svg;
    for (std::size_t k = 0; k < skills.size(); ++k)
        svg += fmt::format("<rect x='{0:.1f}' y='2' width='10' height='10' fill='{1}'/><text x='{2:.1f}' y='11' "
                           "font-size='11'>{3}</text>\n",
                           width - Right - 80.0 * static_cast<double>(skills.size() - k), SkillColour(skills[k]),
                           width - Right - 80.0 * static_cast<double>(skills.size() - k) + 14, Html(skills[k]));
    return svg;
}

// A skill that is not in the list gives skills.size(), so Offset places it one slot to the right
// of the last known skill.
std::size_t SkillIndex(const std::vector<std::string>& skills, const std::string& skill) {
    return static_cast<std::size_t>(std::find(skills.begin(), skills.end(), skill) - skills.begin());
}

// The difficulty curve: each skill's win rate per level joined into a line, with its 95 % interval and,
// shaded, the band the curve asks of it; a level outside its band is drawn in red.
std::string CurvePlot(const Report& r) {
    // The parts are written from back to front, as SVG paints later elements over earlier ones:
    // background, axis, bands, lines, then the markers.
    const std::vector<Column> columns = Columns(r.levels);
    const double width = PlotWidth(columns.size());
    std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{:.0f}' height='{}' role='img' "
                                  "aria-label='win rate per level and skill'>\n"
                                  "<rect width='100%' height='100%' fill='#fff'/>\n",
                                  width, PlotHeight);
    svg += Axis(columns, 100, " %", 20);
    std::map<std::string, std::string> lines;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (const LevelSummary* l : columns[i].rows) {
            const double x = X(i, columns.size()) + Offset(SkillIndex(r.skills, l->skill), r.skills.size());
            // A skill the zone does not hold to a band ("any rate") gets no shading.
            if (l->limits.minWinRate > 0 || l->limits.maxWinRate < 1)
                svg += fmt::format("<rect x='{:.1f}' y='{:.1f}' width='6' height='{:.1f}' fill='{}' fill-opacity='0.15'/>",
                                   x - 3, Y(l->limits.maxWinRate * 100, 100),
                                   Y(l->limits.minWinRate * 100, 100) - Y(l->limits.maxWinRate * 100, 100),
                                   SkillColour(l->skill));
            // Columns are visited from left to right, so the points of each skill come out in
            // drawing order. A level with no decided match has rate 0 and pulls its line down to
            // the bottom.
            lines[l->skill] += fmt::format("{:.1f},{:.1f} ", x, Y(l->winRate * 100, 100));
        }
    }
    // Looks with count() first, as lines[skill] would insert an empty entry for a skill without
    // rows and draw a line with no points.
    for (const std::string& skill : r.skills)
        if (lines.count(skill))
            svg += fmt::format("\n<polyline points='{}' fill='none' stroke='{}' stroke-width='1.5'/>", lines[skill],
                               SkillColour(skill));
    // A second pass over the same positions, so that no band or line covers a marker.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (const LevelSummary* l : columns[i].rows) {
            const double x = X(i, columns.size()) + Offset(SkillIndex(r.skills, l->skill), r.skills.size());
            // Any flag turns the marker red, so it can be red for its median length while its win
            // rate lies inside the band.
            const char* colour = l->flags.empty() ? SkillColour(l->skill) : "#c62828";
            svg += fmt::format("\n<line x1='{0:.1f}' y1='{1:.1f}' x2='{0:.1f}' y2='{2:.1f}' stroke='{3}' stroke-width='1'/>"
                               "<circle cx='{0:.1f}' cy='{4:.1f}' r='3' fill='{3}'><title>{5} {6}: {7:.0f} % "
                               "({8:.0f}-{9:.0f} %), band {10:.0f}-{11:.0f} %</title></circle>",
                               x, Y(l->winInterval.low * 100, 100), Y(l->winInterval.high * 100, 100), colour,
                               Y(l->winRate * 100, 100), Html(l->level), Html(l->skill), l->winRate * 100,
                               l->winInterval.low * 100, l->winInterval.high * 100, l->limits.minWinRate * 100,
                               l->limits.maxWinRate * 100);
        }
    }
    return svg + "\n" + Legend(r.skills, width) + "</svg>\n";
}

std::string LengthPlot(const Report& r) {
    const std::vector<Column> columns = Columns(r.levels);
    const double width = PlotWidth(columns.size());
    // `max` has to cover the longest single match as well as the band's upper end, since every
    // match is drawn as a dot and Y would hold longer ones at the top edge.
    double max = 0, bandLow = 0, bandHigh = 0;
    for (const LevelSummary& l : r.levels) {
        max = std::max(max, l.limits.maxMedianLength);
        // The last row's band stands for all of them, which holds because Curve::For gives every
        // level and skill the same one. Bands that differ per level would need a rectangle each.
        bandLow = l.limits.minMedianLength;
        bandHigh = l.limits.maxMedianLength;
        for (double v : l.lengths) max = std::max(max, v);
    }
    // Rounds up to a full 30 s so that the scale ends on a round number: 95 becomes 120. The lower
    // bound of 30 keeps Y from dividing by zero.
    max = std::max(30.0, std::ceil(max / 30) * 30);
    std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{:.0f}' height='{}' role='img' "
                                  "aria-label='match length per level'>\n",
                                  width, PlotHeight);
    if (!r.levels.empty())
        svg += fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='#e8f5e9'/>\n", Left,
                           Y(bandHigh, max), width - Left - Right, Y(bandLow, max) - Y(bandHigh, max));
    // Lines every 30 s up to a scale of 300 s, and every 60 s above that to keep the labels apart.
    svg += Axis(columns, max, " s", max > 300 ? 60 : 30);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (const LevelSummary* l : columns[i].rows) {
            const double x = X(i, columns.size()) + Offset(SkillIndex(r.skills, l->skill), r.skills.size());
            // Every match a dot, the median and p90 as bars.
            for (double v : l->lengths)
                svg += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='1.5' fill='#90a4ae'/>", x, Y(v, max));
            // The bars reach 3 units to either side, which matches the 6 units between skills in
            // Offset, so neighbouring skills touch but do not overlap.
            svg += fmt::format("\n<line x1='{0:.1f}' y1='{1:.1f}' x2='{2:.1f}' y2='{1:.1f}' stroke='{3}' "
                               "stroke-width='3'><title>{4} {5}: median {6:.1f} s</title></line>"
                               "<line x1='{0:.1f}' y1='{7:.1f}' x2='{2:.1f}' y2='{7:.1f}' stroke='#ef6c00' "
                               "stroke-width='1.5'><title>{4} {5}: p90 {8:.1f} s</title></line>\n",
                               x - 3, Y(l->medianLength, max), x + 3, SkillColour(l->skill), Html(l->level),
                               Html(l->skill), l->medianLength, Y(l->p90Length, max), l->p90Length);
        }
    }
    return svg + Legend(r.skills, width) + "</svg>\n";
}

} // namespace

std::string Report::ToHtml() const {
    // This text is not run through fmt::format, so the style's braces stand single; inside a
    // format string each would have to be doubled.
    std::string html = "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'><title>Velmora balance "
                       "report</title>\n<style>body{font-family:sans-serif;margin:24px;color:#222}"
                       "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;padding:3px 6px;"
                       "text-align:right}td:first-child,th:first-child,td.flags{text-align:left}"
                       "tr.flagged td{background:#ffebee}</style></head><body>\n";
    int flagged = 0;
    for (const LevelSummary& l : levels) flagged += l.flags.empty() ? 0 : 1;
    // The level count comes from Columns, one per level, while `flagged` counts rows, so with
    // several skills it can be the larger number.
    html += fmt::format("<h1>Balance report</h1>\n<p>{} levels &times; {} skills ({}) &times; {} matches, seed {}, {} "
                        "workers, {:.1f} s ({:.0f} s of CPU for {:.0f} s of play). Flagged: {} (win rate outside the "
                        "difficulty curve's band for its zone and skill, or median length outside its band).</p>\n",
                        Columns(levels).size(), skills.size(), Html(Join(skills, ", ")), matchesPerLevel, seed, jobs,
                        wallSeconds, cpuSeconds, playSeconds, flagged);
    if (!partial.empty())
        html += fmt::format("<p><strong>Partial: stopped by {} before every match was played; the levels count the "
                            "matches that finished.</strong></p>\n",
                            partial);
    html += "<h2>The difficulty curve: win rate per level and skill (95 % Wilson interval; shaded: the band)</h2>\n" +
            CurvePlot(*this);
    html += "<h2>Match length per level (dots: matches; bars: median per skill; orange: p90)</h2>\n" + LengthPlot(*this);
    html += "<h2>Levels</h2>\n<table><tr><th>level</th><th>skill</th><th>zone</th><th>band</th><th>matches</th><th>won</th><th>lost</th><th>undecided</th>"
            "<th>errors</th><th>win rate</th><th>95 % interval</th><th>median s</th><th>p90 s</th>"
            "<th>player goals near/mid/far</th><th>opponent goals near/mid/far</th><th>takeovers player/opponent</th>"
            "<th>knockouts</th><th>falls player/opponent</th><th>off field player/opponent</th><th>flags</th></tr>\n";
    for (const LevelSummary& l : levels) {
        // The knockouts column shows the player's count only; the opponent's is in the JSON and
        // CSV. The row's arguments must follow the header cells above in order, as nothing checks
        // one against the other.
        html += fmt::format("<tr{}><td>{}</td><td>{}</td><td>{}</td><td>{:.0f}-{:.0f} %</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{:.0f} %</td>"
                            "<td>{:.0f}-{:.0f} %</td><td>{:.1f}</td><td>{:.1f}</td><td>{}/{}/{}</td><td>{}/{}/{}</td>"
                            "<td>{}/{}</td><td>{}</td><td>{}/{}</td><td>{}/{}</td><td class='flags'>{}</td></tr>\n",
                            l.flags.empty() ? "" : " class='flagged'", Html(l.level), Html(l.skill), l.zone + 1,
                            l.limits.minWinRate * 100, l.limits.maxWinRate * 100, l.matches, l.wins, l.losses,
                            l.undecided, l.errors, l.winRate * 100, l.winInterval.low * 100, l.winInterval.high * 100,
                            l.medianLength, l.p90Length, l.player.goals[0], l.player.goals[1], l.player.goals[2],
                            l.enemy.goals[0], l.enemy.goals[1], l.enemy.goals[2], l.player.takeovers,
                            l.enemy.takeovers, l.player.knockouts, l.player.falls, l.enemy.falls, l.player.offField,
                            l.enemy.offField, Html(Join(l.flags, "; ")));
    }
    html += "</table>\n";
    // The rows are gathered first so that the heading and table appear only when some run failed.
    std::string failedRows;
    for (const LevelSummary& l : levels)
        for (const MatchResult& r : l.failed)
            failedRows += fmt::format("<tr><td>{}</td><td>{}</td><td class='flags'>{}</td></tr>\n", Html(r.level), r.seed,
                                      Html(r.error));
    if (!failedRows.empty())
        html += "<h2>Runs that ended in an error</h2>\n<table><tr><th>level</th><th>seed</th><th>error</th></tr>\n" +
                failedRows + "</table>\n";
    return html + "</body></html>\n";
}

std::string Report::ToCurveSvg() const { return CurvePlot(*this); }

// Writes the four files, replacing those of an earlier report. Each is replaced on its own: if the
// third fails, the first two are already new and the other two are still the old ones.
void Report::Write(const std::filesystem::path& folder) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error(fmt::format("{}: cannot make the folder ({})", folder.string(), error.message()));
    // All four texts are built before the first file is touched, so an exception while rendering
    // leaves the folder's files as they were.
    const std::pair<const char*, std::string> files[] = {
        {"report.json", ToJson().dump(2) + "\n"},
        {"report.csv", ToCsv()},
        {"report.html", ToHtml()},
        {"curve.svg", ToCurveSvg()}};
    for (const auto& [name, text] : files) {
        const std::filesystem::path file = folder / name;
        // The text goes to a neighbour named like "report.json.tmp" and is renamed when complete,
        // so a reader never finds a half-written report under the real name. Staying in the same
        // folder keeps the rename on one file system.
        std::filesystem::path temporary = file;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
            out << text;
            // Closing flushes the buffer, so a full disk may show only now; the stream is
            // therefore tested after close(), not before. The file also has to be closed before
            // the rename, which Windows can refuse for an open one.
            out.close();
            if (!out) {
                // The reason is taken before the clean-up, as removing the temporary file may
                // change errno.
                const std::string reason = errno ? std::strerror(errno) : "the write failed";
                std::filesystem::remove(temporary, error);
                throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), reason));
            }
        }
        std::filesystem::rename(temporary, file, error);
        if (error) {
            // Copied first because remove() below reuses `error` and would overwrite the rename's
            // reason.
            const std::string reason = error.message();
            std::filesystem::remove(temporary, error);
            throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), reason));
        }
    }
}

} // namespace Velmora::Sim
