// The opponent through the real executable, with every tutorial already done (so the opponent may
// shoot): it picks balls up and scores through the basket magnet, and a whole match of the
// --autoplay bot against it on Level01 ends decided.

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

class OpponentEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    int exitCode = -1;

    // The run's events; the exit code in `exitCode`.
    std::vector<json> Play(const json& script, double seconds, const std::string& extra = "") {
        auto run = GameLauncherTest::Play(script, seconds, extra);
        exitCode = run.exitCode;
        return std::move(run.events);
    }

    // A first run makes the store; then every tutorial is marked done.
    void TutorialsDone() {
        std::vector<std::pair<std::string, std::string>> values;
        for (const char* key : {"vlm.tutorialDragToMove", "vlm.tutorialSwipeToShoot", "vlm.tutorialBallCapture",
                                "vlm.tutorialSwipeToAttack"})
            values.emplace_back(key, "1");
        SeedStore(values);
    }

    static std::vector<json> Of(const std::vector<json>& events, const std::string& name) {
        return gamelaunch::Of(events, name);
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
