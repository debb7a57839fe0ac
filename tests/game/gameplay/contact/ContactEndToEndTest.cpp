// Contact through the real executable on Level04 (zone 2, one vertical bumper
// at (3, 0, 5.5)) with the characters and a ball placed so that each path happens at a known moment:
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

using nlohmann::json;

namespace {

class ContactEndToEndTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    int exitCode = -1;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              fmt::format("velmora-contact-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A copy of the content whose Level04 objects `edit` changes.
    std::filesystem::path Content(const std::function<void(json& objects)>& edit) {
        const auto content = dir / "content";
        std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
        const auto level = content / "scenes" / "Level04.json";
        json scene = json::parse(std::ifstream(level));
        edit(scene["objects"]);
        std::ofstream(level) << scene.dump(1);
        return content;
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
    // level (Level04) next.
    void Store(bool attackTutorialLeft) {
        Play(json::array({{{"at", 0.1}, {"action", "quit"}}}), 0.5, "");
        std::string sql;
        for (const char* key : {"vlm.tutorialDragToMove", "vlm.tutorialSwipeToShoot", "vlm.tutorialBallCapture"})
            sql += fmt::format("insert or replace into preferences values ('{}', 1);", key);
        if (!attackTutorialLeft) sql += "insert or replace into preferences values ('vlm.tutorialSwipeToAttack', 1);";
        sql += "insert or replace into preferences values ('vlm.zone', 1);";
        sql += "insert or replace into preferences values ('vlm.level', 0);";
        ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' \"{}\"", (dir / "data" / "preferences.db").string(), sql).c_str()), 0);
    }

    std::vector<json> Play(json script, double seconds, const std::string& extra) {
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

    std::vector<json> Run(const std::function<void(json&)>& edit, json script, double seconds,
                          bool attackTutorialLeft = false) {
        Store(attackTutorialLeft);
        const auto content = Content(edit);
        const json start = {{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}};
        script.insert(script.begin(), start);
        return Play(script, seconds, fmt::format("--content '{}' --fail-on-error", content.string()));
    }

    std::string Output() const {
        std::ifstream in(dir / "output.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static std::vector<json> Of(const std::vector<json>& events, const std::string& name) {
        std::vector<json> out;
        for (const auto& e : events)
            if (e["event"] == name) out.push_back(e);
        return out;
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
            Named(objects, "Enemy")["position"] = {-2, 0, -4};
            Named(objects, "Enemy")["rotation"] = {0, 180, 0};
            Named(objects, "Ball2")["position"] = {-2, 0.3, -4};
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
            Named(objects, "Player")["position"] = {3, 0, 5.5};
            Named(objects, "PlayerSpawnPoint")["position"] = {3, 0, 5.5};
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
