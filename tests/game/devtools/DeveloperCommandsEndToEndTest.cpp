// Developer commands through the real executable: --command lines and the script's "command" action
// change the stored progress with --dev, and are refused, changing nothing, without it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"

namespace {

using nlohmann::json;

// Each test starts the built game as a separate process, waits for it to end and judges it by what
// it left in a temporary folder. SetUp writes the input script, Run passes the paths and extra
// arguments through the shell, and the checks read the preferences database and the event log
// afterwards. Run must therefore come before LogLines, Output or opening the store.
class DeveloperCommandsEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        _dir = std::filesystem::temp_directory_path() /
               fmt::format("velmora-dev-e2e-{}-{}", ::getpid(),
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, since stored progress
        // would spoil the checks.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "data");
        // An array with one action, due at second 1 and so well inside the three-second run.
        std::ofstream(_dir / "script.json") << json::array({{{"at", 1.0}, {"action", "command"}, {"line", "AddGems 4"}}});
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Three seconds headless with the script; the exit code (output and events in the folder).
    int Run(const std::string& arguments) {
        // The paths are quoted here but arguments go in as they are, so callers must quote command
        // lines that contain spaces. Standard output and errors share one file, which is shown
        // when a run fails.
        std::string command = fmt::format("'{}' --headless --seconds 3 --data-dir '{}' --input '{}' --events '{}' {} >'{}' 2>&1",
                                          VELMORA_BINARY, (_dir / "data").string(), (_dir / "script.json").string(),
                                          (_dir / "events.jsonl").string(), arguments, (_dir / "output.txt").string());
        int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code. A process ended by a signal gives -1,
        // which the checks for 0 catch.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The console's own log lines of that level.
    std::vector<std::string> LogLines(const char* level) const {
        std::vector<std::string> lines;
        std::ifstream in(_dir / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            // The level is looked at only for Log events, as the first test cuts the condition
            // short for the others.
            if (event["event"] != "Log" || event["level"] != level) continue;
            std::string message = event["message"];
            // A search from the end limited to position 0 is a test for a prefix.
            if (message.rfind("Console:", 0) == 0) lines.push_back(message);
        }
        return lines;
    }
    std::string Output() const {
        std::ifstream in(_dir / "output.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path _dir;
    // Three command lines, the number that the refusal message without --dev must name.
    const std::string _commands = "--command 'LoadStage 1 2' --command 'AddCoins 250' --command 'UnlocSkin Frost'";
};

TEST_F(DeveloperCommandsEndToEndTest, WithDevTheCommandsReachTheStore) {
    // The bad amount is logged as an error but does not fail the process, and the 250 coins added
    // before it stay.
    ASSERT_EQ(Run("--dev " + _commands + " --command 'AddCoins x'"), 0) << Output();
    engine::PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir / "data" / "preferences.db"));
    // The fallback -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(store.GetInt("vlm.zone", -1), 1);
    EXPECT_EQ(store.GetInt("vlm.level", -1), 2);
    EXPECT_EQ(store.GetInt("vlm.resource.Coin", -1), 250);
    EXPECT_EQ(store.GetInt("vlm.resource.Gem", -1), 4); // from the script's command action
    EXPECT_EQ(store.GetInt("vlm.unlockedSkinFrost", 0), 1);
    EXPECT_EQ(store.GetString("vlm.currentSkin", ""), "Frost");
    EXPECT_EQ(LogLines("Error"), std::vector<std::string>{"Console: AddCoins: amount: expected an integer, got 'x'"});
}

TEST_F(DeveloperCommandsEndToEndTest, WithoutDevTheCommandsAreRefusedInOneLineAndNothingChanges) {
    ASSERT_EQ(Run(_commands), 0) << Output();
    engine::PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir / "data" / "preferences.db"));
    // Here the fallback is 0, so a missing key and an untouched zero both count as no change.
    EXPECT_EQ(store.GetInt("vlm.zone", 0), 0);
    EXPECT_EQ(store.GetInt("vlm.level", 0), 0);
    EXPECT_EQ(store.GetInt("vlm.resource.Coin", 0), 0);
    EXPECT_EQ(store.GetInt("vlm.resource.Gem", 0), 0);
    EXPECT_EQ(store.GetInt("vlm.unlockedSkinFrost", 0), 0);
    // The three startup lines share one warning, while the script's line, which comes later, gets
    // its own.
    EXPECT_EQ(LogLines("Warning"),
              (std::vector<std::string>{"Console: 3 command lines refused: developer tools are off (start with --dev)",
                                        "Console: 'AddGems 4' refused: developer tools are off (start with --dev)"}));
}

TEST_F(DeveloperCommandsEndToEndTest, AHugeLineGivesOneErrorAndTheRunGoesOn) {
    // "AddCoins " has 9 characters, and 9 + 65536 digits make the 65545 in the message. The short
    // command after it shows that later lines are still run.
    ASSERT_EQ(Run("--dev --command 'AddCoins " + std::string(65536, '9') + "' --command 'AddCoins 7'"), 0) << Output();
    EXPECT_EQ(LogLines("Error"),
              std::vector<std::string>{"Console: the line is 65545 characters long; at most 4096 are read"});
    engine::PreferencesStore store;
    ASSERT_TRUE(store.Open(_dir / "data" / "preferences.db"));
    EXPECT_EQ(store.GetInt("vlm.resource.Coin", -1), 7);
}

} // namespace
