// Determinism through the real executable: the state hash at the end of a headless run (printed by
// --summary, written as a StateHash event) is the same for the same run and differs after a one-input
// change; a --record replay of a bot run played back gives the same hash; a malformed replay is
// refused naming the file, the action and the field. And the bot takes the attack lesson the way a
// player does, after which the opponent shoots.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

// A run with what it printed, which these tests read (the summary's hash line, refusals).
struct GameRun : gamelaunch::GameRun {
    std::string output;

    // The StateHash event's value ("" when none was written).
    std::string Hash() const {
        const json* hash = Last("StateHash");
        return hash ? (*hash)["value"].get<std::string>() : "";
    }
};

class ReplayEndToEndTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              fmt::format("velmora-replay-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A run in a data folder of its own (`name`), made fresh unless `keep`.
    GameRun Play(const std::string& name, const std::filesystem::path& script, double seconds, const std::string& extra,
             bool keep = false) {
        const auto data = dir / name;
        if (!keep) std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto output = dir / (name + ".txt");
        GameRun run;
        static_cast<gamelaunch::GameRun&>(run) = gamelaunch::Launch(data, script, seconds, extra + " --summary",
                                                                     dir / (name + ".jsonl"), output);
        std::ifstream text(output);
        run.output = std::string(std::istreambuf_iterator<char>(text), {});
        return run;
    }
    std::filesystem::path Script(const std::string& name, const json& script) {
        const auto file = dir / name;
        std::ofstream(file) << script.dump(2);
        return file;
    }
    // Marks the given keys done (1) in a fresh store of data folder `name`: a first short run makes it.
    void Seed(const std::string& name, const std::vector<std::pair<std::string, int>>& values) {
        Play(name, Script("quit.json", json::array({{{"at", 0.1}, {"action", "quit"}}})), 0.5, "");
        std::string sql;
        for (const auto& [key, value] : values)
            sql += fmt::format("insert or replace into preferences values ('{}', {});", key, value);
        ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' \"{}\"", (dir / name / "preferences.db").string(), sql).c_str()), 0);
    }
};

// Start, then walk: a drag on the touch area that a change of one pointer event turns elsewhere.
json Walk(float lastX) {
    return json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                        {{"at", 2.5}, {"action", "pointer"}, {"phase", "down"}, {"x", 540}, {"y", 500}},
                        {{"at", 2.6}, {"action", "pointer"}, {"phase", "move"}, {"x", 540}, {"y", 700}},
                        {{"at", 3.5}, {"action", "pointer"}, {"phase", "move"}, {"x", lastX}, {"y", 700}},
                        {{"at", 4.5}, {"action", "pointer"}, {"phase", "up"}, {"x", lastX}, {"y", 700}}});
}

TEST_F(ReplayEndToEndTest, TheSameRunGivesTheSameHashAndOneChangedInputAnotherOne) {
    const GameRun first = Play("a", Script("walk.json", Walk(540)), 8, "");
    const GameRun again = Play("b", Script("walk.json", Walk(540)), 8, "");
    const GameRun changed = Play("c", Script("turn.json", Walk(700)), 8, "");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(first.Hash().size(), 16u) << first.output;
    EXPECT_EQ(first.Hash(), again.Hash());
    EXPECT_NE(first.Hash(), changed.Hash());
    // --summary prints it as the last line.
    EXPECT_NE(first.output.find("State hash: " + first.Hash() + "\n"), std::string::npos) << first.output;
}

TEST_F(ReplayEndToEndTest, ABotRunsReplayPlayedBackGivesTheSameHash) {
    const std::vector<std::pair<std::string, int>> done = {
        {"vlm.tutorialDragToMove", 1}, {"vlm.tutorialSwipeToShoot", 1}, {"vlm.tutorialSwipeToAttack", 1}};
    Seed("bot", done);
    Seed("replay", done);
    const auto start = Script("start.json", json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}}));
    const auto replay = dir / "bot-replay.json";
    const GameRun bot = Play("bot", start, 25, fmt::format("--autoplay --record '{}'", replay.string()), true);
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    ASSERT_FALSE(bot.Of("Shot").empty()) << "the bot played";

    // The replay is an input script: the start click, the bot's pointer events, a quit at the end.
    const json script = json::parse(std::ifstream(replay));
    ASSERT_TRUE(script.is_array());
    EXPECT_EQ(script.front()["action"], "click");
    EXPECT_EQ(script.back()["action"], "quit");
    int pointers = 0;
    for (const auto& a : script) pointers += a["action"] == "pointer" ? 1 : 0;
    EXPECT_GT(pointers, 100);

    // Without the bot and with no time limit of its own, it stops where the run stopped.
    const GameRun played = Play("replay", replay, 60, "", true);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.Hash(), bot.Hash());
    EXPECT_EQ(played.Of("Shot").size(), bot.Of("Shot").size());
    EXPECT_EQ(played.Of("Goal").size(), bot.Of("Goal").size());
}

TEST_F(ReplayEndToEndTest, AMalformedReplayIsRefusedNamingTheFileTheActionAndTheField) {
    const auto replay = Script("broken.json", json::array({{{"at", 0.5}, {"action", "pointer"}, {"phase", "down"}, {"x", 1}, {"y", 2}},
                                                           {{"at", 0.6}, {"action", "pointer"}, {"phase", "sideways"}, {"x", 1}, {"y", 2}}}));
    const GameRun run = Play("broken", replay, 2, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(replay.string() + ": /1/phase:"), std::string::npos) << run.output;
}

TEST_F(ReplayEndToEndTest, TheBotTakesTheAttackLessonAndThenTheOpponentShoots) {
    // Zone 2, level 1 teaches attacking: until a tackle succeeds the opponent keeps its balls.
    Seed("lesson", {{"vlm.tutorialDragToMove", 1}, {"vlm.tutorialSwipeToShoot", 1}, {"vlm.zone", 1}, {"vlm.level", 0}});
    const auto start = Script("start.json", json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}}));
    const GameRun run = Play("lesson", start, 90, "--autoplay", true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    double learnt = -1;
    for (const auto& e : run.Of("Log"))
        if (e["message"] == "SWIPE TO ATTACK STEP COMPLETE!" && learnt < 0) learnt = e["time"].get<double>();
    ASSERT_GE(learnt, 0) << "the lesson was finished";
    double firstEnemyShot = -1, firstPlayerGoal = -1;
    for (const auto& e : run.Of("Shot"))
        if (e["who"] == "Enemy" && firstEnemyShot < 0) firstEnemyShot = e["time"].get<double>();
    for (const auto& e : run.Of("Goal"))
        if (e["who"] == "Player" && firstPlayerGoal < 0) firstPlayerGoal = e["time"].get<double>();
    EXPECT_GT(firstEnemyShot, learnt) << "the opponent shoots once the lesson is done";
    EXPECT_TRUE(firstPlayerGoal < 0 || firstPlayerGoal > learnt) << "the bot tackled before it scored";
}

} // namespace
