// What the level tool (tools/levels) writes, as the game reads it, with one hostile or mistyped
// value at a time: the zone list, a field, an opponent and a level scene. Each gives a line naming the file, the
// field and the problem, found at boot (not when a player reaches that zone); a reference to nothing
// stops the game from starting (exit 3), a value out of its range keeps its default.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

class LevelToolOutputTest : public gamelaunch::GameLauncherTest {};

TEST_F(LevelToolOutputTest, ABadValueInTheWrittenLevelFilesIsNamedWithItsFileAndField) {
    struct Case {
        const char* name;
        const char* file; // in the content folder
        std::function<void(json&)> edit;
        int exitCode;
        const char* line; // after the content folder's path
    };
    const Case cases[] = {
        {"a level of a later zone whose scene is not written", "assets/levels/ZoneList.json",
         [](json& d) { d["zones"][2]["levels"][1]["sceneName"] = "Level99"; }, 0,
         "assets/levels/ZoneList.json: /zones/2/levels/1/sceneName: scene 'Level99' does not exist ("},
        {"a level's field that is not written", "assets/levels/ZoneList.json",
         [](json& d) { d["zones"][0]["levels"][0]["fieldConfig"] = "FieldNowhere"; }, 3,
         "assets/levels/ZoneList.json: /zones/0/levels/0/fieldConfig: unknown asset 'FieldNowhere'"},
        {"a loop past the last zone", "assets/levels/ZoneList.json", [](json& d) { d["loopAgainFrom"] = 99; }, 0,
         "assets/levels/ZoneList.json: /loopAgainFrom: 99 is outside 0..7"},
        {"a field's opponent that is not written", "assets/levels/FieldEasy.json",
         [](json& d) { d["enemyConfig"] = "EnemyConfigNowhere"; }, 3,
         "assets/levels/FieldEasy.json: /enemyConfig: unknown asset 'EnemyConfigNowhere'"},
        {"a match won at 0 points", "assets/levels/FieldEasy.json", [](json& d) { d["winConditionScoreCount"] = 0; }, 0,
         "assets/levels/FieldEasy.json: /winConditionScoreCount: 0 is below 1; the default is kept"},
        {"a triple line inside the double line", "assets/levels/FieldEasy.json",
         [](json& d) { d["TriplePointsThreshold"] = 2; }, 0,
         "assets/levels/FieldEasy.json: /TriplePointsThreshold: 2 is not beyond DoublePointsThreshold 5; both "
         "defaults are kept"},
        {"a negative double line", "assets/levels/FieldEasy.json", [](json& d) { d["DoublePointsThreshold"] = -4; }, 0,
         "assets/levels/FieldEasy.json: /DoublePointsThreshold: -4 is below 0; the default is kept"},
        {"an opponent running backwards", "assets/config/EnemyConfigEasy.json", [](json& d) { d["speed"] = -3; }, 0,
         "assets/config/EnemyConfigEasy.json: /speed: -3 is below 0; the default is kept"},
        {"a bonus area that takes points", "scenes/Level01.json",
         [](json& d) {
             d["objects"].push_back({{"name", "BonusArea"},
                                     {"layer", "Trigger"},
                                     {"position", {0, 0.5, 0}},
                                     {"components",
                                      {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {3, 1, 3}}},
                                       {{"type", "SceneObjectEntity"}},
                                       {{"type", "AddCustomShootAreaComponent"}, {"scoreMultiplier", -3}}}}});
         },
         0, "scenes/Level01.json: /objects/12/components/2/scoreMultiplier: -3 is below 1; the default is kept"},
    };
    const json start = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = EditedContent([&](const std::filesystem::path& folder) {
            const auto file = folder / c.file;
            json d = json::parse(std::ifstream(file));
            c.edit(d);
            std::ofstream(file) << d.dump(2);
        });
        const auto run = Play(start, 2, fmt::format("--content '{}'", content.string()));
        EXPECT_EQ(run.exitCode, c.exitCode) << Output();
        EXPECT_NE(Output().find(content.string() + "/" + c.line), std::string::npos) << Output();
    }
}

} // namespace
