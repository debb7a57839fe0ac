// velmora-soak ended early, the ways a run really ends before its last level: a refused --flush-log
// (after the game has started), SIGTERM in the middle of play, and a run of one level. Each ends
// with its own exit code and a clear line. Loads and timed waits are under way at that moment;
// under LeakSanitizer (the sanitize build) a frame left behind would change the exit code and print
// a report, so the same table shows that the engine's stop frees them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

extern char** environ;

namespace {

struct Stopped {
    int exitCode = -1;
    std::string output;
};

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs velmora-soak on a fresh data folder with `arguments`; with `termAt` set it is sent SIGTERM once
// its output shows that text (a moment in the middle of play, whatever the build's speed).
Stopped RunSoak(const std::filesystem::path& dir, std::vector<std::string> arguments, const char* termAt) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const auto output = dir / "output.txt";
    std::vector<std::string> args = {VELMORA_SOAK_BINARY, "--data-dir", (dir / "data").string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VELMORA_SOAK_BINARY, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    Stopped result;
    if (spawned != 0) return result;
    if (termAt) {
        const auto started = std::chrono::steady_clock::now();
        while (Read(output).find(termAt) == std::string::npos &&
               std::chrono::steady_clock::now() - started < std::chrono::minutes(3))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(child, SIGTERM);
    }
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = Read(output);
    return result;
}

TEST(SoakStopTest, AnEarlyStopEndsWithItsCodeAndItsLineAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* termAt;
        int exitCode;
        const char* line;
    };
    const Case cases[] = {
        {"a flush log that cannot be opened", {"--flush-log", "/nonexistent/folder/flushes.jsonl"}, nullptr, 2,
         "velmora-soak: --flush-log: cannot open '/nonexistent/folder/flushes.jsonl' for writing"},
        {"SIGTERM during play", {"--levels", "1000000", "--sample-every", "1"}, "levels 1:", 1,
         "stopped by signal 15 before the last level"},
        {"one level", {"--levels", "1"}, nullptr, 0, "played 1 levels"},
    };
    const auto dir = std::filesystem::temp_directory_path() / fmt::format("velmora-soak-stop-{}", ::getpid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Stopped run = RunSoak(dir, c.arguments, c.termAt);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
