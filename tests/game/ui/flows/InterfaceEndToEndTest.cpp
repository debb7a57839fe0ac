// Every screen through the real executable, clicked by name: the quit question and its "no", settings
// (language, haptics), the shop, a round with pause and resume, the win screen, and "yes" ending the
// game; the choices made in settings survive a restart.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"
#include "game/meta/storage/SaveKeys.h"
#include "game/services/localization/Language.h"

using nlohmann::json;

namespace {

class InterfaceEndToEndTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / fmt::format("velmora-ui-{}", ::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::vector<json> Run(const json& script, const std::string& name) {
        std::ofstream(dir / (name + ".json")) << script.dump(2);
        std::string command = fmt::format("'{}' --headless --dev --seconds 30 --data-dir '{}' --input '{}' --events '{}' >'{}' 2>&1",
                                          VELMORA_BINARY, (dir / "data").string(), (dir / (name + ".json")).string(),
                                          (dir / (name + ".jsonl")).string(), (dir / (name + ".txt")).string());
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::vector<json> events;
        std::ifstream in(dir / (name + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(json::parse(line));
        return events;
    }
};

// The interface's events in order, as "Window Settings opened", "Modal QUIT_QUESTION closed NO", "Paused true".
std::vector<std::string> Screens(const std::vector<json>& events) {
    std::vector<std::string> out;
    for (const json& e : events) {
        const std::string kind = e["event"];
        if (kind == "Window") out.push_back(fmt::format("Window {} {}", e["name"].get<std::string>(), e["phase"].get<std::string>()));
        else if (kind == "Modal")
            out.push_back(fmt::format("Modal {} {}{}", e["title"].get<std::string>(), e["phase"].get<std::string>(),
                                      e.contains("button") && e["button"].is_string() ? " " + e["button"].get<std::string>() : ""));
        else if (kind == "Paused") out.push_back(fmt::format("Paused {}", e["paused"].get<bool>()));
    }
    return out;
}

TEST_F(InterfaceEndToEndTest, EveryScreenIsReachedByClicksAndTheSettingsSurviveARestart) {
    const json script = json::parse(R"([
        {"at": 1.0, "action": "key", "key": "back"},
        {"at": 1.5, "action": "click", "target": "ModalButton1"},
        {"at": 2.0, "action": "click", "target": "SettingsButton"},
        {"at": 2.5, "action": "click", "target": "Language_DE"},
        {"at": 2.7, "action": "click", "target": "HapticsToggle"},
        {"at": 3.0, "action": "key", "key": "back"},
        {"at": 3.5, "action": "click", "target": "ShopButton"},
        {"at": 4.0, "action": "click", "target": "ShopCloseButton"},
        {"at": 4.5, "action": "click", "target": "StartButton"},
        {"at": 6.0, "action": "click", "target": "PauseButton"},
        {"at": 6.5, "action": "click", "target": "PauseButton"},
        {"at": 7.0, "action": "click", "target": "WinTarget"},
        {"at": 7.5, "action": "click", "target": "ContinueButton"},
        {"at": 9.0, "action": "key", "key": "back"},
        {"at": 9.5, "action": "click", "target": "ModalButton2"}
    ])");
    std::vector<json> events = Run(script, "first");
    const std::vector<std::string> expected{
        "Window MainMenu opened",
        "Modal QUIT_QUESTION opened",
        "Modal QUIT_QUESTION closed NO",
        "Window Settings opened",
        "Window Settings closed",
        "Window Shop opened",
        "Window Shop closed",
        "Window MainMenu closed",
        "Paused true",
        "Paused false",
        "Window WinScreen opened",
        "Window GameOverPanel opened",
        "Window MainMenu opened",
        "Window GameOverPanel closed",
        "Modal QUIT_QUESTION opened",
        "Modal QUIT_QUESTION closed YES",
    };
    std::vector<std::string> screens = Screens(events);
    // Closes of screens that were never shown (the start of the run) are not part of the walk.
    std::erase_if(screens, [&](const std::string& s) {
        return s.ends_with(" closed") && s.starts_with("Window") &&
               std::find(screens.begin(), screens.end(), s.substr(0, s.size() - 6) + "opened") == screens.end();
    });
    while (!screens.empty() && screens.front() != "Window MainMenu opened") screens.erase(screens.begin());
    EXPECT_EQ(screens, expected);
    ASSERT_FALSE(events.empty());
    EXPECT_LT(events.back()["time"].get<double>(), 12.0) << "YES ended the game";

    engine::PreferencesStore store;
    ASSERT_TRUE(store.Open(dir / "data" / "preferences.db"));
    EXPECT_EQ(store.GetInt(Velmora::SaveKeys::languageCurrent, -1), static_cast<int>(Velmora::Language::DE));
    const bool haptics = store.GetInt(Velmora::SaveKeys::hapticFeedback, 0) == 1;
    EXPECT_TRUE(haptics) << "the toggle was switched";
    store.Close();

    // A second start reads both back: the menu is in German, the toggle as left.
    std::vector<json> again = Run(json::parse(R"([{"at": 1.0, "action": "click", "target": "SettingsButton"},
                                                 {"at": 1.5, "action": "quit"}])"),
                                  "second");
    const std::vector<std::string> screensAgain = Screens(again);
    EXPECT_NE(std::find(screensAgain.begin(), screensAgain.end(), "Window Settings opened"), screensAgain.end());
    engine::PreferencesStore reopened;
    ASSERT_TRUE(reopened.Open(dir / "data" / "preferences.db"));
    EXPECT_EQ(reopened.GetInt(Velmora::SaveKeys::languageCurrent, -1), static_cast<int>(Velmora::Language::DE));
    EXPECT_EQ(reopened.GetInt(Velmora::SaveKeys::hapticFeedback, 0) == 1, haptics);
}

} // namespace
