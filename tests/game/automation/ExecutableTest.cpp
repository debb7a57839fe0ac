// The real executable as a user runs it: bad command lines are refused naming the option, kill and
// Ctrl-C end a run the way quitting does (the won level is kept), what the engine logs while it starts
// is recorded and counts for --fail-on-error, and a scripted, recorded run works in the window too.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"

// The environment of this process, handed to posix_spawn so that the game inherits it. POSIX
// leaves the declaration to the program.
extern char** environ;

using nlohmann::json;

namespace {

// Has no quit of its own: the signal test needs a run that only the signal ends, and the window
// tests append their own quit.
const json WinAndContinue = json::parse(R"([
    {"at": 1.0, "action": "click", "target": "StartButton"},
    {"at": 2.5, "action": "click", "target": "WinTarget"},
    {"at": 3.0, "action": "click", "target": "ContinueButton"}
])");

// The window runs on the real clock: on a busy machine a screen can open seconds late, so the clicks
// start later and each waits for its button.
json InWindow(json script) {
    // The script is taken by value, so the shared constant stays as it is. Its clicks move from
    // 1.0, 2.5 and 3.0 to 3.0, 4.5 and 5.0. Actions appended after this call are not moved, so
    // their times must be given on the window's schedule.
    for (auto& action : script) {
        action["at"] = action["at"].get<double>() + 2.0;
        if (action["action"] == "click") action["wait"] = 10.0;
    }
    return script;
}

// A file that cannot be opened gives an empty string, so a check on its contents fails without an
// exception.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One JSON object per line. A file that does not exist yet gives no events, which the signal test
// relies on while it polls a game that is still starting.
std::vector<json> ReadEvents(const std::filesystem::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) events.push_back(json::parse(line));
    return events;
}

// True when a single event carries all the given fields with equal values; its other fields, such
// as the time, are ignored. For example {"event": "GameResult", "value": "Success"} does not match
// when one event has the name and another has the value.
bool HasEvent(const std::vector<json>& events, const json& fields) {
    for (const auto& e : events) {
        bool all = true;
        // The key is looked up before it is read, because operator[] on a constant json object
        // must not be given a missing key.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (!e.contains(it.key()) || e[it.key()] != it.value()) all = false;
        if (all) return true;
    }
    return false;
}

class ExecutableTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders. The name of a parameterised test contains a slash, as in ".../Term", so
        // its folder is nested.
        dir = std::filesystem::temp_directory_path() /
              fmt::format("velmora-exe-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier process with the same id would otherwise be taken for this
        // test's results.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path Script(const json& script) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed out. There is one script file per test: a second call overwrites the
        // first script.
        std::ofstream(dir / "script.json") << script.dump(2);
        return dir / "script.json";
    }
    // Runs the executable through the shell; the exit code, stdout and stderr in output.txt.
    int Run(const std::string& arguments, const std::string& environment = "") {
        // The environment text stands in front of the command as shell assignments, such as
        // SDL_VIDEODRIVER=offscreen, and so applies to that one run. Standard error is joined to
        // standard output after the redirection, so both end up in output.txt, which each run
        // replaces.
        std::string command = fmt::format("{} '{}' {} >'{}' 2>&1", environment, VELMORA_BINARY, arguments,
                                          (dir / "output.txt").string());
        int status = std::system(command.c_str());
        // system() returns a wait status, not an exit code. When the shell did not exit normally
        // the result is -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return ReadFile(dir / "output.txt"); }
    // Reads the store with the engine's own class, so call it only after the game has ended. The
    // fallback -1 tells a missing key from the first level, which is 0.
    int StoredLevel() {
        engine::PreferencesStore store;
        EXPECT_TRUE(store.Open(dir / "data" / "preferences.db"));
        return store.GetInt("vlm.level", -1);
    }
};

// One refused command line: the name for the failure trace, the options added to the common ones,
// and a text the output must contain. Messages that would start with a temporary path are given
// only in part.
struct BadCommandLine {
    const char* name;
    std::string arguments;
    std::string message;
};

TEST_F(ExecutableTest, BadCommandLinesAreRefusedNamingTheOptionBeforeAnythingIsWritten) {
    std::string script = Script(json::array({{{"at", 0.5}, {"action", "quit"}}})).string();
    // Kept to prove after each case that no refused option emptied or overwrote the script.
    std::string scriptText = ReadFile(script);
    // Some cases depend on their numbers or paths: the insets 500 and 460 add up to the whole
    // height of 960, so no screen is left, and the path through "/../" differs from the script's
    // as text but leads to the same file, so comparing the strings alone would miss it.
    const BadCommandLine cases[] = {
        {"seconds nan", "--seconds nan", "--seconds: expected a number of seconds, got nan"},
        {"dpi nan", "--dpi nan", "--dpi: expected a positive density in dots per inch, got nan"},
        {"dpi negative", "--dpi -5", "--dpi: expected a positive density in dots per inch, got -5"},
        {"screen empty", "--screen 0x0", "--screen: expected WxH in pixels, e.g. 1080x1920, got '0x0'"},
        {"events over the script", fmt::format("--input '{}' --events '{}'", script, script),
         fmt::format("--events: '{}' is the --input script; writing events there would erase it", script)},
        {"events over the script by another path",
         fmt::format("--input '{}' --events '{}/../{}/script.json'", script, dir.string(), dir.filename().string()),
         "is the --input script; writing events there would erase it"},
        {"record over the script", fmt::format("--input '{}' --record '{}'", script, script),
         fmt::format("--record: '{}' is the --input script; recording there would erase it", script)},
        {"record into the events file", fmt::format("--events '{0}/e.jsonl' --record '{0}/e.jsonl'", dir.string()),
         "is also the --events file; give each its own file"},
        {"content missing", "--content /nonexistent/velmora", "--content: '/nonexistent/velmora' is not a folder"},
        {"content without scenes", fmt::format("--content '{}'", (dir / "data").string()),
         "holds no scenes/ folder: not the game's content"},
        {"unknown option (CLI11 would exit 109)", "--no-such-option", "The following argument was not expected: --no-such-option"},
        {"option without its value (CLI11 would exit 107)", "--seed", "--seed: 1 required"},
        {"negative seconds", "--seconds -5", "--seconds: expected a number of seconds, 0 or more, got -5"},
        {"screen too wide", "--screen 2147483647x1", "--screen: '2147483647x1' is larger than 16384 pixels on a side"},
        {"safe area of three insets", "--safe-area 10,0,10",
         "--safe-area: expected TOP,RIGHT,BOTTOM,LEFT in pixels, e.g. 132,0,102,0, got '10,0,10'"},
        {"safe area with a word", "--safe-area 10,0,ten,0", "got '10,0,ten,0'"},
        {"safe area of five insets", "--safe-area 1,2,3,4,5", "got '1,2,3,4,5'"},
        {"safe area negative", "--safe-area 10,-1,10,0", "--safe-area: the right inset must be a number of pixels, 0 or more, got '-1'"},
        {"safe area not a number", "--safe-area 0,0,nan,0", "the bottom inset must be a number of pixels, 0 or more, got 'nan'"},
        {"safe area over the screen", "--screen 540x960 --safe-area 500,0,460,0",
         "--safe-area: '500,0,460,0' leaves nothing of the 540x960 screen"},
        {"record over the store", fmt::format("--record '{}/data/preferences.db'", dir.string()),
         "is a file of the progress store; writing there would destroy the saved progress"},
        {"events over the store's journal", fmt::format("--events '{}/data/preferences.db-wal'", dir.string()),
         "is a file of the progress store"},
        {"record onto a device", "--record /dev/null", "--record: '/dev/null' is a special file, not a file to write"},
        {"events into a folder", fmt::format("--events '{}'", dir.string()), "is a folder, not a file to write"},
        {"input from a device", "--input /dev/zero", "/dev/zero: /: not a regular file"},
        {"headless and offscreen", "--offscreen", "--offscreen: a --headless run draws nothing"},
        {"a screenshot headless", fmt::format("--screenshot '{}/a.png' --at 0.5", dir.string()),
         "--screenshot: a --headless run draws nothing"},
        {"an unknown bot skill", "--autoplay wizard", "--autoplay: wizard not in {novice,average,expert}"},
        {"a bot skill in capitals", "--autoplay NOVICE", "--autoplay: NOVICE not in {novice,average,expert}"},
        {"two bot skills in one", "--autoplay average,expert", "--autoplay: average,expert not in"},
        {"two bot skills", "--autoplay novice --autoplay expert", "--autoplay: At Most 1 required but received 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A time limit in case the refusal breaks (not for the case about it: an option is given once).
        std::string limit = c.arguments.find("--seconds") == std::string::npos ? "--seconds 1" : "";
        // Every case runs with --headless, which is what makes --offscreen and --screenshot
        // conflicts here. The case's own options come last.
        int code = Run(fmt::format("--headless {} --data-dir '{}' {}", limit, (dir / "data").string(), c.arguments));
        // Exit code 2 stands for a refused command line, apart from 1 for a run failed by
        // --fail-on-error and 3 for a game that could not start.
        EXPECT_EQ(code, 2);
        EXPECT_NE(Output().find(c.message), std::string::npos) << Output();
        EXPECT_EQ(ReadFile(script), scriptText) << "the script is untouched";
        // The store file would appear in the data folder once a game ran, so its absence shows
        // that the refusal came first.
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "preferences.db")) << "nothing ran";
    }
    // Pictures an offscreen run would silently not take.
    const BadCommandLine pictures[] = {
        {"at nan", "--seconds 1 --at nan", "is not a number of seconds up to 86400"},
        {"at inf", "--seconds 1 --at inf", "is not a number of seconds up to 86400"},
        {"at 1e308", "--at 1e308", "--at: moment 1e+308 of"},
        {"at after the run", "--seconds 1 --at 2", "is after the run ends (--seconds 1)"},
        {"at after the script quits", fmt::format("--input '{}' --at 0.75", script),
         fmt::format("is after the run ends (the --input script '{}' quits at 0.5)", script)},
    };
    for (const auto& c : pictures) {
        SCOPED_TRACE(c.name);
        // Offscreen instead of headless, since a headless run refuses any screenshot before its
        // moment matters. The script quits at 0.5, so a picture at 0.75 could never be taken.
        int code = Run(fmt::format("--offscreen --data-dir '{}' --screenshot '{}/shot.png' {}", (dir / "data").string(),
                                   dir.string(), c.arguments),
                       "SDL_VIDEODRIVER=offscreen");
        EXPECT_EQ(code, 2);
        EXPECT_NE(Output().find(c.message), std::string::npos) << Output();
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "preferences.db")) << "nothing ran";
    }
    // Here the folder comes from the environment and not from an option, so the message must name
    // the variable. The data folder exists but has no scenes, which makes it a wrong content
    // folder and not a missing one.
    int code = Run(fmt::format("--headless --seconds 1 --data-dir '{}'", (dir / "data").string()),
                   fmt::format("VELMORA_CONTENT='{}'", (dir / "data").string()));
    EXPECT_EQ(code, 2);
    EXPECT_NE(Output().find("VELMORA_CONTENT: '" + (dir / "data").string() + "' holds no scenes/ folder"), std::string::npos)
        << Output();
}

// A signal that asks the game to stop, and the name that becomes the test's suffix.
struct StopCase {
    const char* name;
    int signal;
};

// Takes the temporary folder and the helpers from ExecutableTest and adds the signal as a
// parameter.
class StopSignalTest : public ExecutableTest, public ::testing::WithParamInterface<StopCase> {};

// Starts the game directly and not with Run, which would block until the end and give no process
// id to signal. The order is: spawn, poll the event file, signal, wait for the exit, and only then
// read the final events and the store.
TEST_P(StopSignalTest, EndsTheRunLikeAQuitAndTheStoreKeepsTheWonLevel) {
    std::string script = Script(WinAndContinue).string();
    std::string events = (dir / "events.jsonl").string(), data = (dir / "data").string(),
                output = (dir / "output.txt").string();
    // No time limit: only the signal ends this run.
    std::vector<std::string> args = {VELMORA_BINARY, "--headless", "--dev", "--data-dir", data,
                                     "--input",      script,       "--events", events};
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn. The
    // null pointer at the end marks the end of the list, as the system expects.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added: standard output must already point at the file
    // when standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so 0 means that the process was started.
    ASSERT_EQ(posix_spawn(&pid, VELMORA_BINARY, &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);

    // Until the next level finished loading after the win (the won level is then recorded in memory).
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool loaded = false;
    // Looks every 50 ms and gives up after 120 s, so a game that never loads the level fails the
    // test instead of hanging it.
    while (!loaded && std::chrono::steady_clock::now() < deadline) {
        loaded = HasEvent(ReadEvents(events), {{"event", "LevelLoading"}, {"phase", "finished"}});
        if (!loaded) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The signal is sent and the process waited for even when the level never loaded; loaded is
    // checked only afterwards. Checking it first would end the test with the game still running,
    // as it has no time limit.
    ASSERT_EQ(::kill(pid, GetParam().signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(loaded) << ReadFile(output);
    // False when the signal's default action killed the process, which would mean that the game
    // did not handle it.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of by a quit";
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(output);

    auto recorded = ReadEvents(events);
    ASSERT_FALSE(recorded.empty());
    // The run's state hash closes the file; before it, the quit flushed the store last.
    EXPECT_EQ(recorded.back()["event"], "StateHash");
    // With the hash removed, the last entry is the event before it. The emptiness is checked again
    // because back() on an empty vector is undefined.
    recorded.pop_back();
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.back()["event"], "Save") << "the quit flushed the store last";
    EXPECT_EQ(recorded.back()["durable"], true);
    // Read after the process has ended, so the value comes from the file and not from the game's
    // memory. Levels count from 0: winning Level01 stores 1, which is Level02.
    EXPECT_EQ(StoredLevel(), 1) << "the next run starts at the level after the one won";
}

// The last argument names the instances Term and Interrupt; without it GoogleTest would number
// them 0 and 1.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(StopCase{"Term", SIGTERM}, StopCase{"Interrupt", SIGINT}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ExecutableTest, WhatTheEngineLogsWhileStartingIsRecordedAndFailsTheRun) {
    // A copy of the content with one asset name twice: the engine reports it while it starts.
    std::filesystem::path content = dir / "content";
    // The test works on a copy because it adds a file, and the real content is shared with the
    // other tests.
    std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(content / "assets" / "copies");
    // Assets are known by file name without the folder, so the same ZoneList.json in a second
    // folder claims the name ZoneList twice.
    std::filesystem::copy_file(content / "assets" / "levels" / "ZoneList.json", content / "assets" / "copies" / "ZoneList.json");

    std::string events = (dir / "events.jsonl").string();
    int code = Run(fmt::format("--headless --seconds 2 --data-dir '{}' --content '{}' --events '{}' --fail-on-error",
                               (dir / "data").string(), content.string(), events));
    // The duplicate does not stop the game; the code 1 comes from --fail-on-error counting an
    // error logged during the start.
    EXPECT_EQ(code, 1) << Output();
    auto recorded = ReadEvents(events);
    bool reported = false;
    for (const auto& e : recorded)
        if (e["event"] == "Log" && e["level"] == "Error" &&
            e["message"].get<std::string>().find("asset name 'ZoneList' is already used") != std::string::npos) {
            reported = true;
            EXPECT_EQ(e["frame"], 0) << "logged before the first frame";
        }
    EXPECT_TRUE(reported) << ReadFile(events);
    // A plain message from the start is recorded too, not only the error.
    EXPECT_TRUE(HasEvent(recorded, {{"event", "Log"}, {"message", "Content folder: " + content.string()}}));
}

TEST_F(ExecutableTest, AGameThatCannotStartEndsWithItsExitCodeAndSaysWhy) {
    std::filesystem::path content = dir / "content";
    std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
    // Overwrites the copied boot scene with an object whose name is a number where a string
    // belongs. The content folder itself still looks complete, so the run gets past the command
    // line checks and fails while loading.
    std::ofstream(content / "scenes" / "Boot.json", std::ios::trunc) << R"({"objects": [{"name": 5}]})";
    // The same broken content with different options: the exit code and the message must not
    // depend on whether there is a window or on --fail-on-error.
    const struct {
        const char* name;
        std::string options, environment;
    } cases[] = {
        {"headless", "--headless", ""},
        {"headless, failing on errors", "--headless --fail-on-error", ""},
        {"window", "", "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int code = Run(fmt::format("{} --seconds 5 --data-dir '{}' --content '{}'", c.options, (dir / "data").string(),
                                   content.string()),
                       c.environment);
        // Code 3 also with --fail-on-error, so a failed start is not mistaken for a run that
        // logged errors.
        EXPECT_EQ(code, 3) << Output();
        EXPECT_NE(Output().find("velmora: The game could not start: "), std::string::npos) << Output();
        // The message gives the file and the place in it: /objects/0/name is the name of the first
        // object.
        EXPECT_NE(Output().find("Boot.json: /objects/0/name"), std::string::npos) << Output();
    }
}

TEST_F(ExecutableTest, AScriptedRecordedRunWorksInTheWindow) {
    json script = InWindow(WinAndContinue);
    // Added after InWindow, so it stays at 6.5. The last click is due at 5.0, which leaves 1.5 s
    // for the next level to load.
    script.push_back({{"at", 6.5}, {"action", "quit"}});
    std::string events = (dir / "events.jsonl").string();
    int code = Run(fmt::format("--seconds 20 --dev --data-dir '{}' --input '{}' --events '{}' --fail-on-error --summary",
                               (dir / "data").string(), Script(script).string(), events),
                   // The GL driver keeps a few bytes until exit.
                   "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(code, 0) << Output();
    auto recorded = ReadEvents(events);
    EXPECT_TRUE(HasEvent(recorded, {{"event", "GameResult"}, {"value", "Success"}})) << ReadFile(events);
    EXPECT_TRUE(HasEvent(recorded, {{"event", "LevelLoading"}, {"phase", "finished"}}));
    EXPECT_TRUE(HasEvent(recorded, {{"event", "CurrentLevel"}, {"scene", "Level02"}}));
    // The summary counts from 1 for the reader: zone 0, level 0 is printed as zone 1, level 1.
    EXPECT_NE(Output().find("Zone 1, level 1 (Level01): won"), std::string::npos) << Output();
    // The time limit is 20 s, so a last event before 10 s shows that the run did not simply run
    // out.
    EXPECT_LT(recorded.back()["time"].get<double>(), 10.0) << "the script's quit ended the run";
}

TEST_F(ExecutableTest, F5InTheWindowSavesAReplayOfTheSessionSoFar) {
    json script = InWindow(WinAndContinue);
    // Falls after the last click at 5.0 and before the quit at 6.5, so the replay holds all three
    // clicks.
    script.push_back({{"at", 6.0}, {"action", "key"}, {"key", "F5"}});
    script.push_back({{"at", 6.5}, {"action", "quit"}});
    const auto data = dir / "data";
    int code = Run(fmt::format("--seconds 20 --dev --data-dir '{}' --input '{}' --fail-on-error", data.string(),
                               Script(script).string()),
                   "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(code, 0) << Output();
    // Stays empty when no file is found, which the assertion below reports. The replay's full name
    // is not known beforehand, so the search goes by its beginning: rfind with position 0 can
    // match only at the start of the name.
    std::filesystem::path replay;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().rfind("replay-", 0) == 0) replay = entry.path();
    ASSERT_FALSE(replay.empty()) << Output();
    EXPECT_NE(Output().find("Replay saved: " + replay.string()), std::string::npos) << Output();

    // The session up to the key: its three clicks, no F5 of its own, and a quit where it was saved.
    const json saved = json::parse(std::ifstream(replay));
    // Collected in the order of the replay, so the comparison below also catches clicks that were
    // swapped or doubled.
    std::vector<std::string> clicks;
    for (const auto& a : saved) {
        EXPECT_NE(a["action"], "key") << a;
        if (a["action"] == "click") clicks.push_back(a["target"]);
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"StartButton", "WinTarget", "ContinueButton"}));
    EXPECT_EQ(saved.back()["action"], "quit");

    // Played back headless in a fresh folder it wins the level again.
    const std::string events = (dir / "replayed.jsonl").string();
    // The replay clicks WinTarget, so it needs --dev again. The separate data folder makes it
    // start at the first level, where the recorded session started; the old folder already holds
    // the won level.
    code = Run(fmt::format("--headless --dev --seconds 20 --data-dir '{}' --input '{}' --events '{}' --fail-on-error",
                           (dir / "fresh").string(), replay.string(), events),
               "");
    EXPECT_EQ(code, 0) << Output();
    EXPECT_TRUE(HasEvent(ReadEvents(events), {{"event", "GameResult"}, {"value", "Success"}})) << ReadFile(events);
}


// A window on a machine without a sound card: the audio library's own complaints stay off the
// terminal, and the game says at most once that it plays silently.
TEST_F(ExecutableTest, TheWindowWithoutSoundSaysSoOnceAndNothingElse) {
    const int code = Run(fmt::format("--seconds 1 --data-dir '{}'", (dir / "data").string()),
                         "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(code, 0) << Output();
    const std::string output = Output();
    // ALSA is the Linux sound library and writes its complaints straight to standard error. Run
    // joins that to the output, so they would be seen here.
    EXPECT_EQ(output.find("ALSA"), std::string::npos) << output;
    std::size_t audioLines = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    // None at all is fine too, since a machine with a sound card has nothing to report.
    for (std::size_t at = output.find("Audio:"); at != std::string::npos; at = output.find("Audio:", at + 1)) ++audioLines;
    EXPECT_LE(audioLines, 1u) << output;
}

} // namespace
