// The opponent through the real executable, with every tutorial already done (so the opponent may
// shoot): it picks balls up and scores through the basket magnet, and a whole match of the
// --autoplay bot against it on Level01 ends decided.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

class OpponentEndToEndTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    int exitCode = -1;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              fmt::format("velmora-opponent-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::vector<json> Play(const json& script, double seconds, const std::string& extra = "") {
        std::ofstream(dir / "script.json") << script.dump(2);
        const auto events = dir / "events.jsonl";
        std::filesystem::remove(events);
        const std::string command = fmt::format(
            "'{}' --headless --seconds {} --data-dir '{}' --seed 7 --input '{}' --events '{}' {} >'{}' 2>&1", VELMORA_BINARY,
            seconds, (dir / "data").string(), (dir / "script.json").string(), events.string(), extra,
            (dir / "output.txt").string());
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::vector<json> out;
        std::ifstream in(events);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) out.push_back(json::parse(line));
        return out;
    }

    // A first run makes the store; then every tutorial is marked done.
    void TutorialsDone() {
        Play(json::array({{{"at", 0.1}, {"action", "quit"}}}), 0.5);
        std::string sql;
        for (const char* key : {"vlm.tutorialDragToMove", "vlm.tutorialSwipeToShoot", "vlm.tutorialBallCapture",
                                "vlm.tutorialSwipeToAttack"})
            sql += fmt::format("insert or replace into preferences values ('{}', 1);", key);
        ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' \"{}\"", (dir / "data" / "preferences.db").string(), sql).c_str()), 0);
    }

    static std::vector<json> Of(const std::vector<json>& events, const std::string& name) {
        std::vector<json> out;
        for (const auto& e : events)
            if (e["event"] == name) out.push_back(e);
        return out;
    }
};

TEST_F(OpponentEndToEndTest, TheOpponentPicksBallsWalksToASpotAndScores) {
    TutorialsDone();
    // The player stands still: only the opponent plays.
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}}), 40,
                       "--fail-on-error");
    ASSERT_EQ(exitCode, 0);
    bool picked = false;
    for (const auto& p : Of(events, "Pickup")) picked = picked || p["who"] == "Enemy";
    EXPECT_TRUE(picked);
    std::vector<std::string> states;
    for (const auto& s : Of(events, "EnemyState")) states.push_back(s["state"]);
    EXPECT_NE(std::find(states.begin(), states.end(), "SearchingForBall"), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), "GoingToShootPosition"), states.end());
    EXPECT_NE(std::find(states.begin(), states.end(), "Shooting"), states.end());
    int enemyGoals = 0;
    for (const auto& g : Of(events, "Goal")) enemyGoals += g["who"] == "Enemy" ? 1 : 0;
    EXPECT_GE(enemyGoals, 1);
}

TEST_F(OpponentEndToEndTest, BeforeTheAttackTutorialTheOpponentKeepsItsBall) {
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}}), 20);
    ASSERT_EQ(exitCode, 0);
    for (const auto& s : Of(events, "EnemyState")) EXPECT_NE(s["state"], "Shooting");
    for (const auto& g : Of(events, "Goal")) EXPECT_NE(g["who"], "Enemy");
}

TEST_F(OpponentEndToEndTest, TheBotAgainstTheOpponentOnLevel01EndsDecided) {
    TutorialsDone();
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}}), 120,
                       "--autoplay --fail-on-error");
    ASSERT_EQ(exitCode, 0);
    const auto results = Of(events, "GameResult");
    ASSERT_FALSE(results.empty());
    EXPECT_NE(results.back()["value"], "None");
    const auto levels = Of(events, "CurrentLevel");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front()["scene"], "Level01");
}

} // namespace
