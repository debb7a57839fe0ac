#include "SimReport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Velmora::Sim {

const char* BandName(int band) {
    switch (band) {
    case Near: return "near";
    case Mid: return "mid";
    case Far: return "far";
    }
    return "?";
}

nlohmann::json SideCounts::ToJson() const {
    nlohmann::json bands = nlohmann::json::object();
    for (int b = 0; b < BandCount; ++b) bands[BandName(b)] = goals[static_cast<std::size_t>(b)];
    return {{"goals", bands},       {"points", points}, {"takeovers", takeovers}, {"knockouts", knockouts},
            {"falls", falls},       {"offField", offField}};
}

namespace {

int IntField(const nlohmann::json& json, const char* field, const std::string& where) {
    if (!json.is_object() || !json.contains(field) || !json[field].is_number_integer())
        throw std::runtime_error(fmt::format("{}{}{}: expected an integer", where, where.empty() ? "" : "/", field));
    return json[field].get<int>();
}

} // namespace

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

Outcome OutcomeFromName(const std::string& name) {
    for (Outcome o : {Outcome::Won, Outcome::Lost, Outcome::Undecided})
        if (name == OutcomeName(o)) return o;
    return Outcome::Error;
}

nlohmann::json MatchResult::ToJson() const {
    return {{"level", level},   {"seed", seed},     {"outcome", OutcomeName(outcome)}, {"length", length},
            {"error", error},   {"player", player.ToJson()}, {"enemy", enemy.ToJson()}};
}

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
    if (!json.contains("seed") || !json["seed"].is_number_unsigned()) throw std::runtime_error("seed: expected a number");
    r.seed = json["seed"].get<std::uint32_t>();
    if (!json.contains("length") || !json["length"].is_number()) throw std::runtime_error("length: expected a number");
    r.length = json["length"].get<double>();
    for (const char* side : {"player", "enemy"}) {
        if (!json.contains(side)) throw std::runtime_error(fmt::format("{}: missing", side));
        try {
            (std::string(side) == "player" ? r.player : r.enemy) = SideCounts::FromJson(json[side]);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(fmt::format("{}/{}", side, e.what()));
        }
    }
    return r;
}

Interval WilsonInterval(int successes, int trials, double z) {
    if (trials <= 0) return {0, 1};
    const double n = trials;
    const double p = successes / n;
    const double z2 = z * z;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    q = std::clamp(q, 0.0, 1.0);
    const double rank = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

LevelSummary Summarise(const std::string& level, const std::vector<MatchResult>& results, const Limits& limits) {
    LevelSummary s;
    s.level = level;
    for (const MatchResult& r : results) {
        ++s.matches;
        switch (r.outcome) {
        case Outcome::Won: ++s.wins; break;
        case Outcome::Lost: ++s.losses; break;
        case Outcome::Undecided: ++s.undecided; break;
        case Outcome::Error: ++s.errors; s.failed.push_back(r); continue;
        }
        if (r.outcome != Outcome::Undecided) s.lengths.push_back(r.length);
        s.player += r.player;
        s.enemy += r.enemy;
    }
    const int decided = s.wins + s.losses;
    s.winRate = decided > 0 ? static_cast<double>(s.wins) / decided : 0;
    s.winInterval = WilsonInterval(s.wins, decided);
    s.medianLength = Percentile(s.lengths, 0.5);
    s.p90Length = Percentile(s.lengths, 0.9);
    if (decided == 0) {
        s.flags.push_back("no match was decided");
        return s;
    }
    if (s.winRate < limits.minWinRate || s.winRate > limits.maxWinRate)
        s.flags.push_back(fmt::format("win rate {:.0f} % outside {:.0f}-{:.0f} %", s.winRate * 100,
                                      limits.minWinRate * 100, limits.maxWinRate * 100));
    if (s.medianLength < limits.minMedianLength || s.medianLength > limits.maxMedianLength)
        s.flags.push_back(fmt::format("median length {:.1f} s outside {:.0f}-{:.0f} s", s.medianLength,
                                      limits.minMedianLength, limits.maxMedianLength));
    return s;
}

nlohmann::json LevelSummary::ToJson() const {
    nlohmann::json failedRuns = nlohmann::json::array();
    for (const MatchResult& r : failed) failedRuns.push_back({{"seed", r.seed}, {"level", r.level}, {"error", r.error}});
    return {{"level", level},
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
    int flagged = 0;
    for (const LevelSummary& l : levels) {
        levelList.push_back(l.ToJson());
        flagged += l.flags.empty() ? 0 : 1;
    }
    return {{"seed", seed},
            {"matchesPerLevel", matchesPerLevel},
            {"jobs", jobs},
            {"wallSeconds", wallSeconds},
            {"limits",
             {{"winRate", {limits.minWinRate, limits.maxWinRate}},
              {"medianLength", {limits.minMedianLength, limits.maxMedianLength}}}},
            {"flaggedLevels", flagged},
            {"partial", !partial.empty()},
            {"stoppedBy", partial.empty() ? nlohmann::json(nullptr) : nlohmann::json(partial)},
            {"levels", levelList}};
}

namespace {

// Quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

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

std::string Report::ToCsv() const {
    std::string out = "level,matches,wins,losses,undecided,errors,win_rate,win_rate_low,win_rate_high,median_length,"
                      "p90_length";
    for (const char* side : {"player", "enemy"}) {
        for (int b = 0; b < BandCount; ++b) out += fmt::format(",{}_goals_{}", side, BandName(b));
        out += fmt::format(",{0}_points,{0}_takeovers,{0}_knockouts,{0}_falls,{0}_off_field", side);
    }
    out += ",flagged,flags\n";
    for (const LevelSummary& l : levels) {
        out += fmt::format("{},{},{},{},{},{},{:.4f},{:.4f},{:.4f},{:.2f},{:.2f}", CsvField(l.level), l.matches, l.wins,
                           l.losses, l.undecided, l.errors, l.winRate, l.winInterval.low, l.winInterval.high,
                           l.medianLength, l.p90Length);
        for (const SideCounts* s : {&l.player, &l.enemy}) {
            for (int g : s->goals) out += fmt::format(",{}", g);
            out += fmt::format(",{},{},{},{},{}", s->points, s->takeovers, s->knockouts, s->falls, s->offField);
        }
        out += fmt::format(",{},{}\n", l.flags.empty() ? "no" : "yes", CsvField(Join(l.flags, "; ")));
    }
    return out;
}

namespace {

constexpr double PlotWidth = 760, PlotHeight = 260, Left = 50, Right = 10, Top = 14, Bottom = 60;

double X(std::size_t i, std::size_t count) {
    const double step = (PlotWidth - Left - Right) / static_cast<double>(std::max<std::size_t>(count, 1));
    return Left + step * (static_cast<double>(i) + 0.5);
}

double Y(double value, double max) { return Top + (PlotHeight - Top - Bottom) * (1 - std::clamp(value / max, 0.0, 1.0)); }

std::string Axis(const std::vector<LevelSummary>& levels, double max, const char* unit, double tick) {
    std::string svg;
    for (double v = 0; v <= max + 1e-9; v += tick)
        svg += fmt::format("<line x1='{:.1f}' y1='{:.1f}' x2='{:.1f}' y2='{:.1f}' stroke='#ddd'/>"
                           "<text x='{:.1f}' y='{:.1f}' font-size='10' text-anchor='end'>{:g}{}</text>\n",
                           Left, Y(v, max), PlotWidth - Right, Y(v, max), Left - 4, Y(v, max) + 3, v, unit);
    for (std::size_t i = 0; i < levels.size(); ++i)
        svg += fmt::format("<text x='{0:.1f}' y='{1:.1f}' font-size='10' text-anchor='end' "
                           "transform='rotate(-45 {0:.1f} {1:.1f})'>{2}</text>\n",
                           X(i, levels.size()), PlotHeight - Bottom + 12, Html(levels[i].level));
    return svg;
}

std::string Band(double low, double high, double max, const char* colour) {
    return fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}'/>\n", Left, Y(high, max),
                       PlotWidth - Left - Right, Y(low, max) - Y(high, max), colour);
}

std::string WinRatePlot(const Report& r) {
    std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' role='img' "
                                  "aria-label='win rate per level'>\n",
                                  PlotWidth, PlotHeight);
    svg += Band(r.limits.minWinRate * 100, r.limits.maxWinRate * 100, 100, "#e8f5e9");
    svg += Axis(r.levels, 100, " %", 20);
    for (std::size_t i = 0; i < r.levels.size(); ++i) {
        const LevelSummary& l = r.levels[i];
        const double x = X(i, r.levels.size());
        const char* colour = l.flags.empty() ? "#1565c0" : "#c62828";
        svg += fmt::format("<line x1='{0:.1f}' y1='{1:.1f}' x2='{0:.1f}' y2='{2:.1f}' stroke='{3}' stroke-width='2'/>"
                           "<circle cx='{0:.1f}' cy='{4:.1f}' r='4' fill='{3}'><title>{5}: {6:.0f} % "
                           "({7:.0f}-{8:.0f} %)</title></circle>\n",
                           x, Y(l.winInterval.low * 100, 100), Y(l.winInterval.high * 100, 100), colour,
                           Y(l.winRate * 100, 100), Html(l.level), l.winRate * 100, l.winInterval.low * 100,
                           l.winInterval.high * 100);
    }
    return svg + "</svg>\n";
}

std::string LengthPlot(const Report& r) {
    double max = r.limits.maxMedianLength;
    for (const LevelSummary& l : r.levels)
        for (double v : l.lengths) max = std::max(max, v);
    max = std::ceil(max / 30) * 30;
    std::string svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' role='img' "
                                  "aria-label='match length per level'>\n",
                                  PlotWidth, PlotHeight);
    svg += Band(r.limits.minMedianLength, r.limits.maxMedianLength, max, "#e8f5e9");
    svg += Axis(r.levels, max, " s", max > 300 ? 60 : 30);
    for (std::size_t i = 0; i < r.levels.size(); ++i) {
        const LevelSummary& l = r.levels[i];
        const double x = X(i, r.levels.size());
        // Every match a dot, spread sideways so equal lengths stay visible; the median and p90 as bars.
        for (std::size_t k = 0; k < l.lengths.size(); ++k)
            svg += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='2' fill='#90a4ae'/>",
                               x - 8 + 16 * static_cast<double>(k % 9) / 8, Y(l.lengths[k], max));
        svg += fmt::format("\n<line x1='{0:.1f}' y1='{1:.1f}' x2='{2:.1f}' y2='{1:.1f}' stroke='#1565c0' "
                           "stroke-width='3'><title>{3}: median {4:.1f} s</title></line>"
                           "<line x1='{0:.1f}' y1='{5:.1f}' x2='{2:.1f}' y2='{5:.1f}' stroke='#ef6c00' "
                           "stroke-width='2'><title>{3}: p90 {6:.1f} s</title></line>\n",
                           x - 12, Y(l.medianLength, max), x + 12, Html(l.level), l.medianLength, Y(l.p90Length, max),
                           l.p90Length);
    }
    return svg + "</svg>\n";
}

} // namespace

std::string Report::ToHtml() const {
    std::string html = "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'><title>Velmora balance "
                       "report</title>\n<style>body{font-family:sans-serif;margin:24px;color:#222}"
                       "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;padding:3px 6px;"
                       "text-align:right}td:first-child,th:first-child,td.flags{text-align:left}"
                       "tr.flagged td{background:#ffebee}</style></head><body>\n";
    int flagged = 0;
    for (const LevelSummary& l : levels) flagged += l.flags.empty() ? 0 : 1;
    html += fmt::format("<h1>Balance report</h1>\n<p>{} levels &times; {} matches, seed {}, {} workers, {:.1f} s. "
                        "Flagged: {} (win rate outside {:.0f}-{:.0f} % or median length outside {:.0f}-{:.0f} s).</p>\n",
                        levels.size(), matchesPerLevel, seed, jobs, wallSeconds, flagged, limits.minWinRate * 100,
                        limits.maxWinRate * 100, limits.minMedianLength, limits.maxMedianLength);
    if (!partial.empty())
        html += fmt::format("<p><strong>Partial: stopped by {} before every match was played; the levels count the "
                            "matches that finished.</strong></p>\n",
                            partial);
    html += "<h2>Win rate per level (95 % Wilson interval)</h2>\n" + WinRatePlot(*this);
    html += "<h2>Match length per level (dots: matches; blue: median; orange: p90)</h2>\n" + LengthPlot(*this);
    html += "<h2>Levels</h2>\n<table><tr><th>level</th><th>matches</th><th>won</th><th>lost</th><th>undecided</th>"
            "<th>errors</th><th>win rate</th><th>95 % interval</th><th>median s</th><th>p90 s</th>"
            "<th>player goals near/mid/far</th><th>opponent goals near/mid/far</th><th>takeovers player/opponent</th>"
            "<th>knockouts</th><th>falls player/opponent</th><th>off field player/opponent</th><th>flags</th></tr>\n";
    for (const LevelSummary& l : levels) {
        html += fmt::format("<tr{}><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{:.0f} %</td>"
                            "<td>{:.0f}-{:.0f} %</td><td>{:.1f}</td><td>{:.1f}</td><td>{}/{}/{}</td><td>{}/{}/{}</td>"
                            "<td>{}/{}</td><td>{}</td><td>{}/{}</td><td>{}/{}</td><td class='flags'>{}</td></tr>\n",
                            l.flags.empty() ? "" : " class='flagged'", Html(l.level), l.matches, l.wins, l.losses,
                            l.undecided, l.errors, l.winRate * 100, l.winInterval.low * 100, l.winInterval.high * 100,
                            l.medianLength, l.p90Length, l.player.goals[0], l.player.goals[1], l.player.goals[2],
                            l.enemy.goals[0], l.enemy.goals[1], l.enemy.goals[2], l.player.takeovers,
                            l.enemy.takeovers, l.player.knockouts, l.player.falls, l.enemy.falls, l.player.offField,
                            l.enemy.offField, Html(Join(l.flags, "; ")));
    }
    html += "</table>\n";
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

void Report::Write(const std::filesystem::path& folder) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error(fmt::format("{}: cannot make the folder ({})", folder.string(), error.message()));
    const std::pair<const char*, std::string> files[] = {
        {"report.json", ToJson().dump(2) + "\n"}, {"report.csv", ToCsv()}, {"report.html", ToHtml()}};
    for (const auto& [name, text] : files) {
        const std::filesystem::path file = folder / name;
        std::filesystem::path temporary = file;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
            out << text;
            out.close();
            if (!out) {
                const std::string reason = errno ? std::strerror(errno) : "the write failed";
                std::filesystem::remove(temporary, error);
                throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), reason));
            }
        }
        std::filesystem::rename(temporary, file, error);
        if (error) {
            const std::string reason = error.message();
            std::filesystem::remove(temporary, error);
            throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), reason));
        }
    }
}

} // namespace Velmora::Sim
