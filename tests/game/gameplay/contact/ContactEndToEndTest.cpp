// Contact through the real executable on Level05 (zone 2, one vertical bumper
// at (5.5, 0, 5.5)) with the characters and a ball placed so that each path happens at a known moment:
// a tackle swipe steals the opponent's ball, a knockout shot floors it and it gets up, the bumper
// pushes the player, and an opponent falling off the arena respawns 3 s after the fall.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

class ContactEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    int exitCode = -1;

    // A copy of the content whose Level05 objects `edit` changes.
    std::filesystem::path Content(const std::function<void(json& objects)>& edit) {
        return EditedScene("Level05", edit, 1);
    }

    static json& Named(json& objects, const std::string& name) {
        for (auto& o : objects) {
            if (o["name"] == name) return o;
            if (o.contains("children"))
                for (auto& c : o["children"])
                    if (c["name"] == name) return c;
        }
        throw std::runtime_error("no object " + name);
    }

    // The tutorials done (the attack one unless `attackTutorialLeft`) and the second zone's first
    // level (Level05) next.
    void Store(bool attackTutorialLeft) {
        std::vector<std::pair<std::string, std::string>> values;
        for (const char* key : {"vlm.tutorialDragToMove", "vlm.tutorialSwipeToShoot", "vlm.tutorialBallCapture"})
            values.emplace_back(key, "1");
        if (!attackTutorialLeft) values.emplace_back("vlm.tutorialSwipeToAttack", "1");
        values.emplace_back("vlm.zone", "1");
        values.emplace_back("vlm.level", "0");
        SeedStore(values);
    }

    // The run's events; the exit code in `exitCode`.
    std::vector<json> Play(const json& script, double seconds, const std::string& extra) {
        auto run = GameLauncherTest::Play(script, seconds, extra);
        exitCode = run.exitCode;
        return std::move(run.events);
    }

    std::vector<json> Run(const std::function<void(json&)>& edit, json script, double seconds,
                          bool attackTutorialLeft = false) {
        Store(attackTutorialLeft);
        const auto content = Content(edit);
        const json start = {{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}};
        script.insert(script.begin(), start);
        return Play(script, seconds, fmt::format("--content '{}' --fail-on-error", content.string()));
    }

    static std::vector<json> Of(const std::vector<json>& events, const std::string& name) {
        return gamelaunch::Of(events, name);
    }
    static json Swipe(double at) {
        // Straight up the screen: the camera looks up the field (+z) at the start.
        return {{"at", at}, {"action", "swipe"}, {"from", {540, 480}}, {"to", {540, 900}}, {"duration", 0.12}};
    }
};

TEST_F(ContactEndToEndTest, ATackleSwipeStealsTheOpponentsBall) {
    // Before the attack tutorial the opponent waits with its ball: it stands 2 in front of the
    // empty-handed player, facing it, with a ball at its feet; the swipe's dash reaches its hands.
    auto events = Run(
        [](json& objects) {
            Named(objects, "Enemy")["position"] = {-2, 0, -5};
            Named(objects, "Enemy")["rotation"] = {0, 180, 0};
            Named(objects, "Ball2")["position"] = {-2, 0.3, -5};
        },
        json::array({Swipe(2.1)}), 4, true);
    ASSERT_EQ(exitCode, 0) << Output();
    const auto tackles = Of(events, "Tackle");
    ASSERT_FALSE(tackles.empty());
    EXPECT_EQ(tackles.front()["attacker"], "Player");
    bool stolen = false;
    for (const auto& t : Of(events, "Takeover"))
        stolen = stolen || (t["from"] == "Enemy" && t["to"] == "Player" && t["cause"] == "TackleAttack" && t["balls"] >= 1);
    EXPECT_TRUE(stolen);
    bool pushed = false;
    for (const auto& p : Of(events, "Pushed")) pushed = pushed || (p["who"] == "Enemy" && p["cause"] == "TackleAttack");
    EXPECT_TRUE(pushed);
}

TEST_F(ContactEndToEndTest, AKnockoutShotFloorsTheOpponentAndItGetsUp) {
    // The player starts on a ball; the opponent stands between it and the basket.
    auto events = Run(
        [](json& objects) {
            Named(objects, "Enemy")["position"] = {-2, 0, -1};
            Named(objects, "Ball2")["position"] = {-2, 0.3, -5.6};
        },
        json::array({Swipe(2.05)}), 6);
    ASSERT_EQ(exitCode, 0) << Output();
    const auto shots = Of(events, "Shot");
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.front()["kind"], "knockout");
    double pushedAt = -1, upAt = -1;
    for (const auto& p : Of(events, "Pushed"))
        if (p["who"] == "Enemy" && p["cause"] == "KnockoutBall" && pushedAt < 0) pushedAt = p["time"];
    for (const auto& g : Of(events, "GetUp"))
        if (g["who"] == "Enemy" && upAt < 0) upAt = g["time"];
    ASSERT_GT(pushedAt, 0);
    ASSERT_GT(upAt, pushedAt);
    EXPECT_LT(upAt - pushedAt, 3.0) << "lying, blending and standing up take well under 3 s";
}

TEST_F(ContactEndToEndTest, TheBumperPushesThePlayerStandingOnItAndItGetsUpEveryTime) {
    auto events = Run(
        [](json& objects) {
            Named(objects, "Player")["position"] = {5.5, 0, 5.5};
            Named(objects, "PlayerSpawnPoint")["position"] = {5.5, 0, 5.5};
        },
        json::array(), 12);
    ASSERT_EQ(exitCode, 0) << Output();
    std::vector<std::string> player;
    for (const auto& e : events)
        if ((e["event"] == "Pushed" || e["event"] == "GetUp") && e["who"] == "Player")
            player.push_back(e["event"] == "Pushed" ? std::string("Pushed:") + e["cause"].get<std::string>() : "GetUp");
    ASSERT_GE(player.size(), 3u);
    for (std::size_t i = 0; i < player.size(); ++i)
        EXPECT_EQ(player[i], i % 2 == 0 ? "Pushed:Obstacle" : "GetUp") << i;
}

TEST_F(ContactEndToEndTest, AnOpponentFallingOffTheArenaRespawnsThreeSecondsAfterTheFall) {
    // A second bumper off the field, under the opponent: it flings it where there is no floor.
    auto events = Run(
        [](json& objects) {
            Named(objects, "Enemy")["position"] = {30, 0, 0};
            Named(objects, "Bumpers")["children"].push_back(
                {{"name", "VerticalBumperOffField"}, {"template", "VerticalBumper"}, {"position", {30, 0, 0}}});
        },
        json::array(), 20);
    ASSERT_EQ(exitCode, 0) << Output();
    double fellAt = -1, respawnAt = -1;
    for (const auto& e : events) {
        if (e["event"] == "Log" && e["message"] == "Enemydestroyed" && fellAt < 0) fellAt = e["time"];
        if (e["event"] == "Respawn" && e["who"] == "Enemy" && respawnAt < 0) respawnAt = e["time"];
    }
    ASSERT_GT(fellAt, 0) << "the opponent fell below the field";
    ASSERT_GT(respawnAt, 0);
    EXPECT_NEAR(respawnAt - fellAt, 3.0, 0.05);
    // It comes back at its spawn point and plays on.
    bool playing = false;
    for (const auto& s : Of(events, "EnemyState")) playing = playing || (s["time"] >= respawnAt && s["state"] == "SearchingForBall");
    EXPECT_TRUE(playing);
}

} // namespace
