// Level content a round cannot use, through the real executable: a copy of the content whose first
// level has one thing out of place fails that level's load with the scene and the object named, as
// a game that could not start (exit 3), instead of a round that throws every frame or plays wrongly.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

class LevelContentCheckEndToEndTest : public gamelaunch::GameLauncherTest {};

json& Named(json& objects, const std::string& name) {
    for (auto& object : objects)
        if (object["name"] == name) return object;
    for (auto& object : objects)
        if (object.contains("children"))
            for (auto& child : object["children"])
                if (child["name"] == name) return child;
    throw std::runtime_error("no object " + name);
}

TEST_F(LevelContentCheckEndToEndTest, AMisplacedOrRepeatedObjectFailsTheLevelNamingIt) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        const char* problem;
    };
    const Case cases[] = {
        {"two players", [](json& o) { o.push_back(Named(o, "Player")); },
         "has 2 players ('Player' and 'Player'); a level holds one"},
        {"the player outside the field", [](json& o) { Named(o, "Player")["position"] = {30, 0, -7}; },
         "'Player' at (30, 0, -7) is outside the field"},
        {"the opponent's spawn point inside a wall",
         [](json& o) {
             Named(o, "Field")["children"].push_back(
                 {{"name", "Pillar"}, {"position", {2, 1, -7}}, {"components", {{{"type", "BoxCollider"}, {"size", {1, 2, 1}}}}}});
         },
         "'EnemySpawnPoint' at (2, 0, -7) is inside the wall 'Pillar'"},
        {"the basket below the floor", [](json& o) { Named(o, "Basket")["position"] = {-2, -3, 7.5}; },
         "'Basket' at (-2, -3, 7.5) is below the floor"},
        {"a spawn point outside the field", [](json& o) { Named(o, "PlayerSpawnPoint")["position"] = {-2, 0, -40}; },
         "'PlayerSpawnPoint' at (-2, 0, -40) is outside the field"},
        {"a shooting spot outside the field", [](json& o) { Named(o, "ShootingSpot1")["position"] = {50, 0, 4}; },
         "'ShootingSpot1' at (50, 0, 4) is outside the field"},
    };
    const json start = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = EditedScene("Level01", c.edit);
        const auto run = Play(start, 3, fmt::format("--content '{}'", content.string()));
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(Output().find("level scene 'Level01' has "), std::string::npos) << Output();
        EXPECT_NE(Output().find(c.problem), std::string::npos) << Output();
    }
}

} // namespace
