// The opponent of each field difficulty: a field names its EnemyConfig and the opponent placed in the
// level runs at that config's speed (the template's when the field names none). Through the real
// executable on Level01 (the easy field) with the speed edited, measured from the snapshots.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

class OpponentDifficultyTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              fmt::format("velmora-difficulty-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The opponent's top speed over 12 s of an untouched Level01 whose easy opponent runs at `speed`
    // (none: the field names no opponent settings).
    double TopSpeed(std::optional<double> speed) {
        const auto content = dir / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
        const auto field = content / "assets" / "levels" / "FieldEasy.json";
        json config = json::parse(std::ifstream(field));
        if (speed) {
            const auto enemy = content / "assets" / "config" / "EnemyConfigEasy.json";
            json enemyConfig = json::parse(std::ifstream(enemy));
            enemyConfig["speed"] = *speed;
            std::ofstream(enemy) << enemyConfig.dump(2);
        } else {
            config.erase("enemyConfig");
        }
        std::ofstream(field) << config.dump(2);
        const auto data = dir / "data";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(dir / "script.json") << R"([{"at": 1.0, "action": "click", "target": "StartButton"}])";
        const std::string command = fmt::format(
            "'{}' --headless --seconds 14 --content '{}' --data-dir '{}' --seed 7 --input '{}' --events '{}' "
            "--snapshots 0.25 >'{}' 2>&1",
            VELMORA_BINARY, content.string(), data.string(), (dir / "script.json").string(), (dir / "events.jsonl").string(),
            (dir / "output.txt").string());
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        double top = 0;
        std::optional<json> last;
        std::ifstream in(dir / "events.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            const json e = json::parse(line);
            if (e["event"] != "Snapshot" || e["enemy"].is_null()) continue;
            if (last) {
                const auto& a = (*last)["enemy"]["position"];
                const auto& b = e["enemy"]["position"];
                const double d = std::hypot(b[0].get<double>() - a[0].get<double>(), b[2].get<double>() - a[2].get<double>());
                top = std::max(top, d / (e["time"].get<double>() - (*last)["time"].get<double>()));
            }
            last = e;
        }
        return top;
    }
};

TEST_F(OpponentDifficultyTest, TheFieldsOpponentSettingsSetItsSpeed) {
    const double slow = TopSpeed(1.5);
    const double fast = TopSpeed(7.0);
    const double authored = TopSpeed(std::nullopt); // the template's 5
    EXPECT_GT(slow, 1.0);
    EXPECT_LT(slow, 1.5 * 1.1);
    // The short walks to balls and spots hardly reach the top speed: only the order is sure.
    EXPECT_GT(fast, 2.5 * slow);
    EXPECT_GT(authored, 2 * slow);
    EXPECT_LT(authored, 5.0 * 1.1);
}

} // namespace
