// A shop draw through the real executable: paid and granted together at the tap, so a quit during its
// lottery, or SIGKILL at any moment, leaves the coins or the skin, never neither. The store is seeded
// and read with the sqlite3 client. VELMORA_DRAW_KILLS sets the number of kills (a few hundred by
// hand; a short run here).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/GameLauncher.h"

extern char** environ;

using nlohmann::json;

namespace {

class DrawDurabilityEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // The shop opens at 1 s, the draw is tapped at 1.5 s and its lottery runs about three seconds.
    static json DrawThenQuit(double quitAt) {
        return json::array({{{"at", 1.0}, {"action", "click"}, {"target", "ShopButton"}},
                            {{"at", 1.5}, {"action", "click"}, {"target", "DrawCoinsButton"}},
                            {{"at", quitAt}, {"action", "quit"}}});
    }
    // How many skins besides the default one are unlocked in the store.
    int WonSkins() const {
        const std::string command = fmt::format(
            "sqlite3 '{}' \"select count(*) from preferences where key like 'vlm.unlockedSkin%' and key != "
            "'vlm.unlockedSkinClassic' and value = 1\"",
            StoreFile().string());
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[64] = {};
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            ::pclose(pipe);
        }
        return out.empty() ? -1 : std::stoi(out);
    }
    // Either the draw did not happen (100 coins, no skin won) or it happened whole (0 coins, one skin).
    void ExpectCoinsOrSkin() {
        const std::string coins = StoreValue("vlm.resource.Coin");
        const int won = WonSkins();
        EXPECT_TRUE((coins == "100" && won == 0) || (coins == "0" && won == 1))
            << "coins " << coins << ", skins won " << won;
    }
};

// Measured before: a quit during the lottery kept the coins paid and granted nothing.
TEST_F(DrawDurabilityEndToEndTest, AQuitDuringTheLotteryKeepsTheWonSkin) {
    SeedStore({{"vlm.resource.Coin", "100"}}, "--dev");
    auto run = Play(DrawThenQuit(2.5), 4, "--dev");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(gamelaunch::Of(run.events, "SkinDraw").size(), 1u);
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), "0");
    EXPECT_EQ(WonSkins(), 1);
    const std::string won = gamelaunch::Of(run.events, "SkinDraw")[0]["skin"];
    EXPECT_EQ(StoreValue("vlm.currentSkin"), won) << "worn at the tap, not later in play";
}

TEST_F(DrawDurabilityEndToEndTest, SigkillAtAnyMomentOfADrawLeavesTheCoinsOrTheSkin) {
    SeedStore({{"vlm.resource.Coin", "100"}}, "--dev");
    const auto seeded = dir / "seeded.db";
    std::filesystem::copy_file(StoreFile(), seeded);
    std::ofstream(dir / "draw.json") << DrawThenQuit(6.0).dump();
    const std::vector<std::string> args = {VELMORA_BINARY, "--headless", "--seconds", "7", "--dev", "--data-dir",
                                           DataDir().string(), "--input", (dir / "draw.json").string()};
    auto spawn = [&] {
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, VELMORA_BINARY, &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        return child;
    };
    auto reseed = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(StoreFile().string() + suffix);
        std::filesystem::copy_file(seeded, StoreFile());
    };

    // One whole run gives the span to kill in.
    reseed();
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(spawn(), &status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ExpectCoinsOrSkin();

    const char* asked = std::getenv("VELMORA_DRAW_KILLS");
    const int kills = asked ? std::max(1, std::atoi(asked)) : 20;
    std::mt19937 random(20270104); // fixed, so a failing round can be replayed
    std::uniform_int_distribution<long long> delay(0, whole.count());
    int paid = 0, untouched = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        reseed();
        const pid_t child = spawn();
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ExpectCoinsOrSkin();
        (StoreValue("vlm.resource.Coin") == "0" ? paid : untouched) += 1;
    }
    std::printf("%d kills: %d after the draw was stored, %d before\n", kills, paid, untouched);
}

} // namespace
