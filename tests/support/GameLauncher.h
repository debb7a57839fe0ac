#pragma once
// The real executable, launched the way the end-to-end tests drive it: headless, seed 7, a timed
// input script, the JSON-lines event file read back, stdout and stderr kept in output.txt, all in a
// folder of the test's own (removed afterwards) whose data/ is the run's data folder.
//   class MyEndToEndTest : public gamelaunch::GameLauncherTest {};
//   GameRun run = Play(script, 20, "--dev --fail-on-error");
// The program is VELMORA_BINARY and the content VELMORA_DATA_DIR (defined for the test programs).

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace gamelaunch {

using nlohmann::json;

// The events named `name`, in order.
inline std::vector<json> Of(const std::vector<json>& events, const std::string& name) {
    std::vector<json> out;
    for (const auto& e : events)
        if (e["event"] == name) out.push_back(e);
    return out;
}

// One finished run: its exit code (-1 when it did not exit normally) and its events.
struct GameRun {
    int exitCode = -1;
    std::vector<json> events;

    std::vector<json> Of(const std::string& name) const { return gamelaunch::Of(events, name); }
    // The last event named `name`, or null.
    const json* Last(const std::string& name) const {
        const json* found = nullptr;
        for (const auto& e : events)
            if (e["event"] == name) found = &e;
        return found;
    }
    // Whether a log line of `level` ("Error", "Exception" ...) was recorded.
    bool Logged(const std::string& level) const {
        for (const auto& e : Of("Log"))
            if (e["level"] == level) return true;
        return false;
    }
};

// Runs the executable headless with seed 7 on `data` (its data folder), playing `script` for at most
// `seconds` with the options in `extra` (shell words); the events go to `events` (read back) and
// stdout and stderr to `output`.
inline GameRun Launch(const std::filesystem::path& data, const std::filesystem::path& script, double seconds,
                      const std::string& extra, const std::filesystem::path& events,
                      const std::filesystem::path& output) {
    std::filesystem::remove(events);
    const std::string command = fmt::format(
        "'{}' --headless --seconds {} --data-dir '{}' --seed 7 --input '{}' --events '{}' {} >'{}' 2>&1",
        VELMORA_BINARY, seconds, data.string(), script.string(), events.string(), extra, output.string());
    GameRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(events);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) run.events.push_back(json::parse(line));
    return run;
}

class GameLauncherTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              fmt::format("velmora-{}-{}-{}", test->test_suite_name(), ::getpid(), test->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path DataDir() const { return dir / "data"; }
    std::filesystem::path StoreFile() const { return dir / "data" / "preferences.db"; }

    // Runs `script` for at most `seconds` of game time with the options in `extra` (shell words).
    GameRun Play(const json& script, double seconds, const std::string& extra) {
        std::ofstream(dir / "script.json") << script.dump(2);
        return Launch(DataDir(), dir / "script.json", seconds, extra, dir / "events.jsonl", dir / "output.txt");
    }

    // What the last run printed on stdout and stderr.
    std::string Output() const {
        std::ifstream in(dir / "output.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A fresh copy of the content in dir/content, changed by `edit` (given the copy's folder).
    std::filesystem::path EditedContent(const std::function<void(const std::filesystem::path&)>& edit) {
        const auto content = dir / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
        edit(content);
        return content;
    }
    // A fresh copy of the content whose scene `scene` has its "objects" changed by `edit`.
    std::filesystem::path EditedScene(const std::string& scene, const std::function<void(json& objects)>& edit,
                                      int indent = 2) {
        return EditedContent([&](const std::filesystem::path& content) {
            const auto file = content / "scenes" / (scene + ".json");
            json level = json::parse(std::ifstream(file));
            edit(level["objects"]);
            std::ofstream(file) << level.dump(indent);
        });
    }

    // Seeds the store: a first short run (with `extra`) makes it, then each value (an SQL literal: 1,
    // 0.5, 'text') is written under its key with the sqlite3 client.
    void SeedStore(const std::vector<std::pair<std::string, std::string>>& values, const std::string& extra = "") {
        Play(json::array({{{"at", 0.1}, {"action", "quit"}}}), 0.5, extra);
        std::string sql;
        for (const auto& [key, value] : values)
            sql += fmt::format("insert or replace into preferences values ('{}', {});", key, value);
        ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' \"{}\"", StoreFile().string(), sql).c_str()), 0);
    }
    // One value of the store as the sqlite3 client prints it ("" when absent).
    std::string StoreValue(const std::string& key) const {
        const std::string command =
            fmt::format("sqlite3 '{}' \"select value from preferences where key = '{}'\"", StoreFile().string(), key);
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            std::array<char, 256> buffer{};
            while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
            ::pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        return out;
    }
};

} // namespace gamelaunch
