// The round through the real executable: scripted touches on a copy of the content whose first level
// lines its balls up between the player and the basket, and the --autoplay bot on the real content.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

using RoundRun = gamelaunch::GameRun;

class RoundEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // A copy of the content whose Level01 has its balls on the player's line to the basket (x = -2)
    // and nothing else on the field, and whose easy field is won with 4 points.
    std::filesystem::path LinedUpContent() {
        const auto content = LinedUpScene();
        const auto field = content / "assets" / "levels" / "FieldEasy.json";
        json config = json::parse(std::ifstream(field));
        config["winConditionScoreCount"] = 4;
        std::ofstream(field) << config.dump(2);
        return content;
    }
    std::filesystem::path LinedUpScene() {
        return EditedScene("Level01", [](json& objects) {
            // The player's side alone: no opponent to pick the balls up or stand in the way, and no
            // coins on the line for the balls to be pushed out of.
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (objects[i]["name"] == "Enemy" || objects[i]["name"] == "Collectibles") objects.erase(i--);
            for (auto& object : objects)
                if (object["name"] == "Balls") {
                    object["children"] = json::array();
                    for (int i = 0; i < 3; ++i)
                        object["children"].push_back({{"name", fmt::format("Ball{}", i)},
                                                      {"template", "BallCollectible"},
                                                      {"position", {-2, 0.3, -6 + 0.6 * i}}});
                }
        });
    }
};

// A stick held from `at` for `seconds`, pushed along (dx, dy) on the screen.
void Walk(json& script, double at, double seconds, double dx, double dy) {
    script.push_back({{"at", at}, {"action", "pointer"}, {"phase", "down"}, {"x", 540}, {"y", 700}});
    script.push_back({{"at", at + 0.05}, {"action", "pointer"}, {"phase", "move"}, {"x", 540 + dx}, {"y", 700 + dy}});
    script.push_back({{"at", at + seconds}, {"action", "pointer"}, {"phase", "up"}, {"x", 540 + dx}, {"y", 700 + dy}});
}

void SwipeUp(json& script, double at) {
    script.push_back({{"at", at}, {"action", "swipe"}, {"from", {540, 400}}, {"to", {540, 800}}, {"duration", 0.1}});
}

TEST_F(RoundEndToEndTest, ADragWalksThePlayerAndWalkingIntoBallsPicksThemUp) {
    json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    Walk(script, 2.5, 1.0, 0, 200);
    RoundRun run = Play(script, 5, fmt::format("--content '{}' --snapshots 0.5", LinedUpContent().string()));
    ASSERT_EQ(run.exitCode, 0);
    double firstZ = 0, lastZ = 0;
    bool first = true;
    for (const json& s : run.Of("Snapshot")) {
        if (s["player"].is_null()) continue;
        const double z = s["player"]["position"][2].get<double>();
        if (first) firstZ = z;
        first = false;
        lastZ = z;
    }
    EXPECT_NEAR(firstZ, -7.0, 0.01);
    EXPECT_GT(lastZ, -2.0) << "a full stick for about a second walks several units up the field";
    const auto pickups = run.Of("Pickup");
    ASSERT_EQ(pickups.size(), 3u);
    for (std::size_t i = 0; i < pickups.size(); ++i) {
        EXPECT_EQ(pickups[i]["who"], "Player");
        EXPECT_EQ(pickups[i]["count"], static_cast<int>(i) + 1);
    }
}

TEST_F(RoundEndToEndTest, SwipesFromTheThreeDistanceBandsScoreOneTwoAndThreeAndWinTheLevel) {
    // FieldEasy: 1 point up to 5 units from the basket, 2 below 9, 3 beyond; the target is 4.
    json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    Walk(script, 2.5, 1.9, 0, 200);  // up to about z = 4: 1 point
    SwipeUp(script, 5.0);
    Walk(script, 8.0, 0.55, 0, -200); // back to about z = 1: 2 points
    SwipeUp(script, 9.5);
    Walk(script, 12.5, 0.95, 0, -200); // back to about z = -4: 3 points
    SwipeUp(script, 14.0);
    script.push_back({{"at", 18.5}, {"action", "click"}, {"target", "ContinueButton"}});
    RoundRun run = Play(script, 21, fmt::format("--content '{}'", LinedUpContent().string()));
    ASSERT_EQ(run.exitCode, 0);

    const auto goals = run.Of("Goal");
    ASSERT_EQ(goals.size(), 3u);
    const int points[] = {1, 2, 3};
    for (std::size_t i = 0; i < goals.size(); ++i) {
        EXPECT_EQ(goals[i]["points"], points[i]) << "goal " << i << " from " << goals[i]["distance"];
        EXPECT_EQ(goals[i]["who"], "Player");
    }
    EXPECT_EQ(run.Of("Shot").size(), 3u);
    bool won = false;
    for (const json& e : run.Of("GameResult")) won = won || e["value"] == "Success";
    EXPECT_TRUE(won) << "the third goal brings the target of 4 below zero";
    bool nextLevel = false;
    for (const json& e : run.Of("CurrentLevel")) nextLevel = nextLevel || e["scene"] == "Level02";
    EXPECT_TRUE(nextLevel) << "continuing after the win loads the next level";
    bool goalPulse = false;
    for (const json& e : run.Of("Haptic")) goalPulse = goalPulse || e["kind"] == "MediumImpact";
    EXPECT_TRUE(goalPulse);
}

TEST_F(RoundEndToEndTest, TheBotWinsTheFirstLevelWithinTwoMinutes) {
    json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    RoundRun run = Play(script, 125, "--autoplay");
    ASSERT_EQ(run.exitCode, 0);
    double gameplayAt = -1, wonAt = -1;
    for (const json& e : run.events) {
        if (e["event"] == "GameState" && e["current"] == "Gameplay" && gameplayAt < 0) gameplayAt = e["time"];
        if (e["event"] == "GameResult" && e["value"] == "Success" && wonAt < 0) wonAt = e["time"];
    }
    ASSERT_GE(gameplayAt, 0);
    ASSERT_GE(wonAt, 0) << "the bot did not win Level01";
    EXPECT_LT(wonAt - gameplayAt, 120.0);
    EXPECT_FALSE(run.Of("Pickup").empty());
}

// Each case takes one piece a round needs out of Level02 (or out of the template it uses): winning
// Level01 and continuing fails that load once, naming the scene and the piece, and the game goes on
// in the main menu.
TEST_F(RoundEndToEndTest, ALevelLackingWhatARoundNeedsFailsItsLoadOnceAndTheGameGoesOn) {
    using Edit = std::function<void(json& level, const std::filesystem::path& content)>;
    auto without = [](const char* name) -> Edit {
        return [name](json& level, const std::filesystem::path&) {
            auto& objects = level["objects"];
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (objects[i]["name"] == name) objects.erase(i--);
        };
    };
    struct Case {
        const char* name;
        Edit edit;
        const char* missing;
    } cases[] = {
        {"no basket", without("Basket"), "the basket"},
        {"no player spawn point", without("PlayerSpawnPoint"), "the player spawn point"},
        {"no ball spawn point", without("BallSpawnPoints"), "a ball spawn point"},
        {"a basket template without its score trigger",
         [](json& level, const std::filesystem::path& content) {
             json basket = json::parse(std::ifstream(content / "templates" / "Basket.json"));
             auto& children = basket["children"];
             for (std::size_t i = 0; i < children.size(); ++i)
                 if (children[i]["name"] == "ScoreTrigger") children.erase(i--);
             std::ofstream(content / "templates" / "BasketWithoutTrigger.json") << basket.dump(2);
             for (auto& object : level["objects"])
                 if (object["name"] == "Basket") object["template"] = "BasketWithoutTrigger";
         },
         "the score trigger of basket 'Basket'"},
    };
    json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                               {{"at", 2.5}, {"action", "click"}, {"target", "WinTarget"}},
                               {{"at", 3.0}, {"action", "click"}, {"target", "ContinueButton"}},
                               {{"at", 5.0}, {"action", "click"}, {"target", "SettingsButton"}},
                               {{"at", 5.5}, {"action", "click"}, {"target", "SettingsCloseButton"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = EditedContent([&](const std::filesystem::path& folder) {
            const auto file = folder / "scenes" / "Level02.json";
            json level = json::parse(std::ifstream(file));
            c.edit(level, folder);
            std::ofstream(file) << level.dump(2);
        });
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        RoundRun run = Play(script, 6, fmt::format("--dev --content '{}'", content.string()));
        ASSERT_EQ(run.exitCode, 0);
        std::vector<json> failures;
        double failedAt = -1;
        for (const json& e : run.Of("LevelLoading"))
            if (e["phase"] == "failed") {
                failures.push_back(e);
                failedAt = e["time"].get<double>();
            }
        ASSERT_EQ(failures.size(), 1u);
        const std::string error = failures[0]["error"];
        EXPECT_NE(error.find("'Level02'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.missing), std::string::npos) << error;
        // The game goes on: the main menu again, its settings open and close.
        bool menu = false, settings = false, played = false;
        for (const json& e : run.events) {
            if (e["time"].get<double>() < failedAt) continue;
            menu = menu || (e["event"] == "GameState" && e["current"] == "MainMenu");
            settings = settings || (e["event"] == "Window" && e["phase"] == "opened" &&
                                    e["name"].get<std::string>().find("Settings") != std::string::npos);
            played = played || (e["event"] == "GameState" && e["current"] == "Gameplay");
        }
        EXPECT_TRUE(menu);
        EXPECT_TRUE(settings);
        EXPECT_FALSE(played);
    }
}

} // namespace
