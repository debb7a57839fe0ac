// A short run of the real simulator: two levels, two bot skills, four matches each, one worker made to
// crash. The three report files exist, parse, and agree with each other; the crash is reported with its
// level and seed and the other matches still count.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Runs the simulator binary through the shell, as a user would, and judges it by its exit status,
// its captured output and the files it leaves. One test reads the JSON report first and then holds
// the CSV and HTML against it; the other passes bad options and expects a message and no report.
// Folder and output names carry the process id, so test processes running at once do not overwrite
// each other. Read gives an empty string for a file it cannot open, which the JSON parser then
// rejects with an exception.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Empty parts in the middle are kept, but a separator at the very end adds none: "a,,b" gives
// three parts and "a,b," gives two. Quotes have no special meaning here.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Processes of the group `group` that are still running (zombies waiting to be reaped do not count).
int LiveInGroup(pid_t group) {
    int live = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process can end between the listing and the read (the read then fails with ESRCH).
        std::string stat;
        try {
            stat = Read(entry.path() / "stat");
        } catch (const std::exception&) {
            continue;
        }
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        const std::vector<std::string> fields = Split(stat.substr(close + 2), ' ');
        if (fields.size() > 2 && fields[0] != "Z" && std::stoi(fields[2]) == group) ++live;
    }
    return live;
}

} // namespace

extern char** environ;

// A long run stopped by a signal: Ctrl-C (the whole group) or kill (the simulator alone) stops the
// workers and writes the matches that finished as a report marked partial, leaving no scratch folder;
// SIGKILL gives no chance to write, but the workers die with the simulator instead of playing on.
TEST(SimRunTest, ASignalStopsTheWorkersAndAStopLeavesAPartialReport) {
    struct Case {
        const char* name;
        int signal;
        bool group;
        int exitCode; // -1: killed
    };
    const Case cases[] = {
        {"Ctrl-C to the process group", SIGINT, true, 130},
        {"SIGTERM to the simulator", SIGTERM, false, 143},
        {"SIGKILL to the simulator", SIGKILL, false, -1},
    };
    const auto dir = std::filesystem::temp_directory_path() / fmt::format("velmora-sim-signal-{}", ::getpid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string out = (dir / "report").string();
        std::vector<std::string> words = {VELMORA_SIM_BINARY, "--levels", "Level01", "--matches", "40", "--jobs", "2",
                                          "--out", out, "--quiet"};
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (dir / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
        // Until both workers play, a moment more, and the signal at a moment both play again (a worker
        // ends with its match and the next starts, so the count dips between matches).
        auto bothPlay = [&] {
            for (int i = 0; i < 300; ++i) {
                if (LiveInGroup(pid) == 3) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            return false;
        };
        ASSERT_TRUE(bothPlay()) << "the simulator and its two workers";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_TRUE(bothPlay()) << "the simulator and its two workers";
        ::kill(c.group ? -pid : pid, c.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (c.exitCode < 0) EXPECT_TRUE(WIFSIGNALED(status));
        else EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exitCode) << Read(dir / "output.txt");
        int live = LiveInGroup(pid);
        for (int i = 0; i < 100 && live > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            live = LiveInGroup(pid);
        }
        EXPECT_EQ(live, 0) << "no worker plays on";
        if (c.exitCode < 0) continue;
        const json report = json::parse(Read(dir / "report" / "report.json"));
        EXPECT_EQ(report["partial"], true);
        EXPECT_EQ(report["stoppedBy"], c.signal == SIGINT ? "SIGINT" : "SIGTERM");
        EXPECT_NE(Read(dir / "report" / "report.html").find("Partial: stopped by"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(dir / "report" / "runs")) << "no scratch folder left";
        EXPECT_FALSE(std::filesystem::exists(dir / "report" / "report.json.tmp"));
    }
    std::filesystem::remove_all(dir);
}

// Under a file size limit (and so on a full disk) the report is refused with the reason, never left cut.
TEST(SimRunTest, AReportThatCannotBeWrittenWholeIsAFailureAndLeavesNoPart) {
    const auto dir = std::filesystem::temp_directory_path() / fmt::format("velmora-sim-limit-{}", ::getpid());
    std::filesystem::remove_all(dir);
    const std::string command =
        fmt::format("ulimit -f 1; '{}' --levels Level01 --matches 1 --max-seconds 5 --out '{}' --quiet >'{}.txt' 2>&1",
                    VELMORA_SIM_BINARY, dir.string(), dir.string());
    const int status = std::system(fmt::format("bash -c \"{}\"", command).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    const std::string output = Read(dir.string() + ".txt");
    EXPECT_NE(output.find("report.json: cannot be written (File too large)"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(dir / "report.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "report.json.tmp"));
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.string() + ".txt");
}

TEST(SimRunTest, TwoLevelsAndTwoSkillsOfFourMatchesWriteThreeReportsThatAgree) {
    const auto dir = std::filesystem::temp_directory_path() / fmt::format("velmora-sim-{}", ::getpid());
    std::filesystem::remove_all(dir);
    const std::string command =
        // Short matches: what is checked is the report, not the balance (the sanitizer build plays slowly).
        fmt::format("'{}' --levels Level01,Level02 --skills novice,average --matches 4 --jobs 4 --seed 5 "
                    "--max-seconds 10 --quiet --crash Level02:average:3 --out '{}' >'{}/sim-output-{}.txt' 2>&1",
                    VELMORA_SIM_BINARY, dir.string(), dir.parent_path().string(), ::getpid());
    const int status = std::system(command.c_str());
    const std::string output = Read(dir.parent_path() / fmt::format("sim-output-{}.txt", ::getpid()));
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output; // flagged levels fail the run only with --check

    const json report = json::parse(Read(dir / "report.json"));
    ASSERT_EQ(report["levels"].size(), 4u); // per level, each skill
    EXPECT_EQ(report["skills"], json::array({"novice", "average"}));
    const char* rows[][2] = {{"Level01", "novice"}, {"Level01", "average"}, {"Level02", "novice"}, {"Level02", "average"}};
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(report["levels"][r]["level"], rows[r][0]);
        EXPECT_EQ(report["levels"][r]["skill"], rows[r][1]);
        EXPECT_EQ(report["levels"][r]["zone"], 1);
    }
    // Level01's novice is held to the curve's band for the tutorial level.
    EXPECT_EQ(report["levels"][0]["limits"]["winRate"], json::array({0.95, 1.0}));
    EXPECT_EQ(report["matchesPerLevel"], 4);
    EXPECT_EQ(report["seed"], 5);
    for (const auto& level : report["levels"]) {
        SCOPED_TRACE(level["level"].get<std::string>());
        EXPECT_EQ(level["matches"], 4);
        const int counted = level["wins"].get<int>() + level["losses"].get<int>() + level["undecided"].get<int>() +
                            level["errors"].get<int>();
        EXPECT_EQ(counted, 4);
        EXPECT_EQ(level["lengths"].size(), level["wins"].get<std::size_t>() + level["losses"].get<std::size_t>());
        EXPECT_LE(level["winRateLow"].get<double>(), level["winRate"].get<double>());
        EXPECT_GE(level["winRateHigh"].get<double>(), level["winRate"].get<double>());
        EXPECT_EQ(level["flagged"].get<bool>(), !level["flags"].empty());
    }
    // The crashed worker: match 3 of Level02 ran on seed 5 + 3; the other three were played.
    const json& second = report["levels"][3];
    EXPECT_EQ(second["level"], "Level02");
    EXPECT_EQ(report["levels"][2]["errors"], 0) << report["levels"][2]["failedRuns"].dump();
    EXPECT_EQ(second["errors"], 1);
    ASSERT_EQ(second["failedRuns"].size(), 1u);
    EXPECT_EQ(second["failedRuns"][0]["level"], "Level02");
    EXPECT_EQ(second["failedRuns"][0]["seed"], 8);
    EXPECT_NE(second["failedRuns"][0]["error"].get<std::string>().find("the worker crashed (signal 6"), std::string::npos);
    EXPECT_EQ(report["levels"][0]["errors"], 0) << report["levels"][0]["failedRuns"].dump();

    // The CSV: a header and a row per level with the JSON's numbers.
    const auto lines = Split(Read(dir / "report.csv"), '\n');
    ASSERT_EQ(lines.size(), 5u);
    const auto header = Split(lines[0], ',');
    for (std::size_t l = 0; l < 4; ++l) {
        const auto cells = Split(lines[l + 1], ',');
        ASSERT_GE(cells.size(), header.size() - 1);
        auto cell = [&](const std::string& name) {
            const auto at = std::find(header.begin(), header.end(), name);
            EXPECT_NE(at, header.end()) << name;
            return cells[static_cast<std::size_t>(at - header.begin())];
        };
        const json& level = report["levels"][l];
        EXPECT_EQ(cell("level"), level["level"]);
        EXPECT_EQ(cell("skill"), level["skill"]);
        EXPECT_EQ(std::stoi(cell("wins")), level["wins"]);
        EXPECT_EQ(std::stoi(cell("errors")), level["errors"]);
        EXPECT_NEAR(std::stod(cell("win_rate")), level["winRate"].get<double>(), 1e-4);
        EXPECT_NEAR(std::stod(cell("median_length")), level["medianLength"].get<double>(), 0.01);
        EXPECT_EQ(std::stoi(cell("player_goals_near")), level["player"]["goals"]["near"]);
        EXPECT_EQ(cell("flagged"), level["flagged"].get<bool>() ? "yes" : "no");
    }

    // The HTML: both plots inline, every level named, nothing fetched from elsewhere.
    const std::string html = Read(dir / "report.html");
    std::size_t plots = 0;
    for (auto at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) ++plots;
    EXPECT_EQ(plots, 2u);
    EXPECT_NE(html.find("Level01"), std::string::npos);
    EXPECT_NE(html.find("Level02"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("href="), std::string::npos);
    EXPECT_NE(html.find("the worker crashed"), std::string::npos);
    // The curve on its own is the HTML's first plot, byte for byte, a picture a page can show.
    const std::string curve = Read(dir / "curve.svg");
    ASSERT_EQ(curve.rfind("<svg xmlns='http://www.w3.org/2000/svg'", 0), 0u) << curve.substr(0, 80);
    EXPECT_EQ(html.find(curve), html.find("<svg"));
    EXPECT_NE(curve.find("Level02 average"), std::string::npos);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.parent_path() / fmt::format("sim-output-{}.txt", ::getpid()));
}

TEST(SimRunTest, BadArgumentsAreRefusedNamingTheOption) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--levels Level01,Level99", "--levels: entry 2 'Level99' is not an authored level (known: all, Level01"},
        {"--matches 0", "--matches"},
        {"--skills novice,wizard", "--skills: entry 2 'wizard' is not a bot skill (known: novice, average, expert)"},
        {"--levels Level02 --fresh", "--fresh: a first-time player starts on Level01; name only it in --levels"},
        {"--curve /nonexistent/curve.json", "/nonexistent/curve.json: cannot be read"},
        {"--jobs -2", "--jobs"},
        {"--content /nonexistent", "/nonexistent/assets/levels/ZoneList.json: cannot be read"},
        {"--max-seconds nan", "--max-seconds: nan is not in [1 - 36000]"},
        {"--jobs 100000", "--jobs: 100000 is more than"},
        {"--no-such-option", "The following argument was not expected: --no-such-option"},
        // Lists with an empty or mistyped entry, a first-time run over more than the first level, a
        // curve that is no file or names a level nobody authored.
        {"--skills novice,", "--skills: entry 2 '' is not a bot skill (known: novice, average, expert)"},
        {"--skills ,novice", "--skills: entry 1 '' is not a bot skill"},
        {"--skills ''", "--skills: no skill named"},
        {"--skills Expert", "--skills: entry 1 'Expert' is not a bot skill"},
        {"--levels Level01,", "--levels: entry 2 '' is not an authored level"},
        {"--levels Level01,Level02 --fresh", "--fresh: a first-time player starts on Level01; name only it in --levels"},
        {"--fresh", "--fresh: a first-time player starts on Level01; name only it in --levels"},
        {"--curve /dev/zero", "/dev/zero: not a regular file"},
        {"--curve /tmp", "/tmp: not a regular file"},
        {"--curve CURVE_OF_LEVEL99", "/levels/Level99: not an authored level; its bands would hold nothing"},
    };
    const auto curve = std::filesystem::temp_directory_path() / fmt::format("velmora-sim-curve-{}.json", ::getpid());
    std::ofstream(curve) << R"({"medianLength": [40, 150], "zones": [{}], "levels": {"Level99": {"average": [0.5, 1]}}})";
    const auto out = std::filesystem::temp_directory_path() / fmt::format("velmora-sim-bad-{}", ::getpid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        if (const auto at = arguments.find("CURVE_OF_LEVEL99"); at != std::string::npos)
            arguments.replace(at, std::string("CURVE_OF_LEVEL99").size(), "'" + curve.string() + "'");
        const std::string command = fmt::format("'{}' {} --out '{}' --quiet >'{}.txt' 2>&1", VELMORA_SIM_BINARY,
                                                arguments, out.string(), out.string());
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "CLI11's own codes (105-114) are not ours";
        const std::string output = Read(out.string() + ".txt");
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_FALSE(std::filesystem::exists(out / "report.json"));
    }
    std::filesystem::remove(out.string() + ".txt");
    std::filesystem::remove(curve);
}

TEST(SimRunTest, CheckFailsTheRunOnlyWhenALevelLeavesItsBand) {
    // A match cut at 5 s is undecided: its level is flagged ("no match was decided").
    const auto out = std::filesystem::temp_directory_path() / fmt::format("velmora-sim-check-{}", ::getpid());
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "--check" : "no --check");
        const std::string command =
            fmt::format("'{}' --levels Level01 --matches 1 --jobs 1 --max-seconds 5 --quiet {} --out '{}' >'{}.txt' 2>&1",
                        VELMORA_SIM_BINARY, check ? "--check" : "", out.string(), out.string());
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), check ? 1 : 0) << Read(out.string() + ".txt");
        const json report = json::parse(Read(out / "report.json"));
        EXPECT_EQ(report["flaggedLevels"], 1);
    }
    std::filesystem::remove_all(out);
    std::filesystem::remove(out.string() + ".txt");
}
