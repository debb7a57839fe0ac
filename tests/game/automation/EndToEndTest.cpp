// Drives the real executable headless with input scripts and reads its event file.

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"
#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

using gamelaunch::GameRun;

// The game states the run went through, in order.
std::vector<std::string> States(const GameRun& run) {
    // Repeats are kept: each GameState event adds an entry, so a state reported twice in a row
    // shows twice, as MainMenu does at boot.
    std::vector<std::string> out;
    for (const auto& e : run.Of("GameState")) out.push_back(e["current"].get<std::string>());
    return out;
}

class EndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // Hides the base class's Play so that scripts here get --dev by default: the WinTarget and
    // LoseTarget buttons exist only in developer mode. Options passed by a test replace the
    // default instead of adding to it, so a test that wants more must repeat --dev.
    GameRun Play(const json& script, double seconds, const std::string& extra = "--dev") {
        return GameLauncherTest::Play(script, seconds, extra);
    }
};

TEST_F(EndToEndTest, AFreshDataFolderBootsToTheFirstLevelInTheMainMenu) {
    GameRun run = Play(json::array(), 1.0, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(States(run), (std::vector<std::string>{"None", "MainMenu", "MainMenu"}));
    auto states = run.Of("GameState");
    // An assertion that stops the test, because the next line indexes the third event.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[2]["previous"], "MainMenu");
    ASSERT_NE(run.Last("CurrentLevel"), nullptr);
    // Numbers count from 0 and scene names from 1, so level number 0 is Level01.
    EXPECT_EQ((*run.Last("CurrentLevel"))["number"], 0);
    EXPECT_EQ((*run.Last("CurrentLevel"))["scene"], "Level01");
    EXPECT_EQ((*run.Last("CurrentZone"))["number"], 0);
    EXPECT_FALSE(run.Logged("Error"));
    EXPECT_FALSE(run.Logged("Exception"));
}

TEST_F(EndToEndTest, StartWinContinueLoseContinue) {
    json script = json::parse(R"([
        {"at": 1.0, "action": "click", "target": "StartButton"},
        {"at": 2.5, "action": "click", "target": "WinTarget"},
        {"at": 3.0, "action": "click", "target": "ContinueButton"},
        {"at": 5.0, "action": "click", "target": "StartButton"},
        {"at": 6.5, "action": "click", "target": "LoseTarget"},
        {"at": 7.0, "action": "click", "target": "ContinueButton"},
        {"at": 9.0, "action": "quit"}
    ])");
    // The 20 seconds are only an upper limit; the script quits at 9.0.
    GameRun run = Play(script, 20, "--dev --fail-on-error");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(States(run), (std::vector<std::string>{"None", "MainMenu", "MainMenu", "Preparation", "Gameplay",
                                                      "GameOver", "MainMenu", "Preparation", "Gameplay", "GameOver",
                                                      "MainMenu"}));
    auto states = run.Of("GameState");
    // Gameplay follows Preparation one unscaled second later (at the first physics step after it).
    EXPECT_NEAR(states[4]["time"].get<double>() - states[3]["time"].get<double>(), 1.0, 0.05);
    auto results = run.Of("GameResult");
    std::vector<std::string> values;
    for (auto& r : results) values.push_back(r["value"]);
    // The result goes back to None after each game, so a finished game never leaves its result
    // standing for the next one.
    EXPECT_EQ(values, (std::vector<std::string>{"None", "Success", "None", "Failure", "None"}));
    // Continue loads the next level half a second later; after the failure the same level again.
    std::vector<std::string> scenes;
    for (auto& l : run.Of("CurrentLevel")) scenes.push_back(l["scene"]);
    EXPECT_EQ(scenes.back(), "Level02");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Level02"), 4); // two loads, each writing it twice
    auto loading = run.Of("LevelLoading");
    ASSERT_GE(loading.size(), 2u);
    EXPECT_EQ(loading[0]["phase"], "started");
    EXPECT_EQ(loading[1]["phase"], "finished");
    EXPECT_FALSE(run.Of("Save").empty()); // game over asks for a save
}

TEST_F(EndToEndTest, TheLastLevelOfAZoneLeadsToTheNextZoneAndARestartResumesThere) {
    json script = json::array();
    for (int i = 0; i < 4; ++i) { // zone 1 has four levels
        // Each level gets a slot of 3 s: start at t, win at t + 1.5 when the one-second
        // Preparation is over, continue at t + 2.0, which leaves a second for the delayed load.
        // The last continue comes at 9.5 + 2.0 = 11.5, well before the quit at 14.0.
        double t = 0.5 + i * 3.0;
        script.push_back({{"at", t}, {"action", "click"}, {"target", "StartButton"}});
        script.push_back({{"at", t + 1.5}, {"action", "click"}, {"target", "WinTarget"}});
        script.push_back({{"at", t + 2.0}, {"action", "click"}, {"target", "ContinueButton"}});
    }
    script.push_back({{"at", 14.0}, {"action", "quit"}});
    GameRun first = Play(script, 20);
    ASSERT_NE(first.Last("CurrentZone"), nullptr);
    // The fourth win moves the zone from 0 to 1 and sets the level number back to 0; the scene is
    // then the fifth one, Level05.
    EXPECT_EQ((*first.Last("CurrentZone"))["number"], 1);
    EXPECT_EQ((*first.Last("CurrentLevel"))["number"], 0);
    EXPECT_EQ((*first.Last("CurrentLevel"))["scene"], "Level05");

    // The same data folder and no script: the position can only come from what the first run
    // stored.
    GameRun again = Play(json::array(), 1.0, "");
    EXPECT_EQ((*again.Last("CurrentZone"))["number"], 1);
    EXPECT_EQ((*again.Last("CurrentLevel"))["scene"], "Level05");
}

TEST_F(EndToEndTest, ZonesPastTheListLoopWithAShuffleFixedPerPass) {
    auto boot = [&](int zone) {
        {
            // The inner scope ends the store's life before the game is launched on the same file;
            // the flush has written both keys by then.
            engine::PreferencesStore store;
            EXPECT_TRUE(store.Open(dir / "data" / "preferences.db"));
            store.SetInt("vlm.zone", zone);
            store.SetInt("vlm.level", 0);
            store.Flush();
        }
        GameRun run = Play(json::array(), 0.5, "");
        // Returned instead of following a null pointer. It fails the range check below, since 'n'
        // sorts after 'L' and "no level" is therefore greater than "Level08".
        if (!run.Last("CurrentLevel")) return std::string("no level");
        return (*run.Last("CurrentLevel"))["scene"].get<std::string>();
    };
    // Eight zones, loopAgainFrom 1: zone 8 is zone 1 again (Level05..Level08), shuffled for pass 1.
    std::string pass1 = boot(8);
    // Comparing as text works because the scene names have equal length and zero-padded numbers.
    EXPECT_TRUE(pass1 >= "Level05" && pass1 <= "Level08") << pass1;
    EXPECT_EQ(boot(8), pass1);
    std::string zone1 = boot(1);
    EXPECT_EQ(zone1, "Level05"); // the list itself is never shuffled
}

TEST_F(EndToEndTest, TheSameSeedAndScriptGiveTheSameRun) {
    json script = json::parse(R"([
        {"at": 0.5, "action": "click", "target": "StartButton"},
        {"at": 2.0, "action": "click", "target": "WinTarget"},
        {"at": 2.5, "action": "click", "target": "ContinueButton"},
        {"at": 4.0, "action": "quit"}
    ])");
    auto strip = [](GameRun run) {
        std::vector<json> out;
        for (auto& e : run.events)
            if (e["event"] != "Log") out.push_back(e); // log lines name the temporary folder
        return out;
    };
    auto first = strip(Play(script, 10));
    // Without a fresh store the second run would resume at the level after the one won, and the
    // two runs would differ.
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    auto second = strip(Play(script, 10));
    // Two empty event lists would also compare equal, so the comparison needs this check first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST_F(EndToEndTest, WithoutDeveloperModeTheResultTargetsDoNotExist) {
    json script = json::parse(R"([{"at": 0.5, "action": "click", "target": "WinTarget"}])");
    // These options replace the default --dev, so the button is missing, and --fail-on-error turns
    // the logged complaint into a failing exit code.
    GameRun run = Play(script, 1.0, "--fail-on-error");
    EXPECT_NE(run.exitCode, 0);
    bool reported = false;
    for (auto& e : run.Of("Log"))
        if (e["message"].get<std::string>().find("no visible, interactable target named 'WinTarget'") != std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
}

} // namespace
