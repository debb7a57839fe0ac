// Flushed progress outlives the process: a normal end, an end without any clean-up, and SIGKILL at
// random moments while a child process writes and flushes in a loop.

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "game/meta/storage/PreferencesStorage.h"
#include "game/meta/storage/SaveKeys.h"
#include "StorageTestSupport.h"

namespace Velmora {
namespace {

TEST(StorageDurabilityTest, FlushedValuesOfEveryKindSurviveTheProcessAndUnflushedOnesDoNot) {
    storagetest::TempFolder folder;
    const auto file = folder.StoreFile();
    EXPECT_EXIT(
        {
            auto prefs = PreferencesFile::Open(file);
            PreferencesStorage storage(*prefs);
            storage.SetBool(SaveKeys::tutorialDragToMove, true);
            storage.SetInt(SaveKeys::level, 7);
            storage.SetFloat("vlm.volume", 0.75f);
            storage.SetLong("vlm.long", -5);
            storage.SetString(SaveKeys::currentSkin, "Blue");
            storage.SetStringList("vlm.list", {"a", "b"});
            storage.SetDate(SaveKeys::SkinRVDelayKey("Epic"), DateTime{638400000000000001});
            storage.Save();
            storage.SetInt(SaveKeys::level, 8); // never flushed
            storage.SetBool(SaveKeys::tutorialSwipeToShoot, true);
            std::_Exit(0); // no destructor, no close
        },
        ::testing::ExitedWithCode(0), "");

    engine::ScopedLogCapture log;
    auto prefs = PreferencesFile::Open(file);
    ASSERT_TRUE(prefs->Store().IsDurable());
    PreferencesStorage storage(*prefs);
    EXPECT_TRUE(storage.GetBool(SaveKeys::tutorialDragToMove));
    EXPECT_EQ(storage.GetInt(SaveKeys::level), 7);
    EXPECT_EQ(storage.GetFloat("vlm.volume"), 0.75f);
    EXPECT_EQ(storage.GetLong("vlm.long"), -5);
    EXPECT_EQ(storage.GetString(SaveKeys::currentSkin), "Blue");
    EXPECT_EQ(storage.GetStringList("vlm.list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(storage.GetDate(SaveKeys::SkinRVDelayKey("Epic")).ticks, 638400000000000001);
    EXPECT_FALSE(storage.HasKey(SaveKeys::tutorialSwipeToShoot));
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);
}

// ---- the kill test ----

// The values of progress step p; every step rewrites some keys and adds one of its own.
struct Progress {
    static std::string StepKey(int p) { return SaveKeys::CollectibleKey(0, p, 1.0f, 0.0f, -1.0f); }
    static void Write(IStorageService& storage, int p) {
        storage.SetInt(SaveKeys::level, p);
        storage.SetInt(SaveKeys::ResourceKey("Coin"), p * 3);
        storage.SetLong("vlm.progress.long", -static_cast<std::int64_t>(p) * 1000000007LL);
        storage.SetStringList("vlm.progress.list", {std::to_string(p - 1), std::to_string(p)});
        storage.SetDate(SaveKeys::SkinRVDelayKey("Epic"), DateTime{p});
        storage.SetBool(StepKey(p), true);
    }
    // Checks that the store holds exactly step `p`'s values and every earlier step's own key.
    static void Expect(IStorageService& storage, int p) {
        EXPECT_EQ(storage.GetInt(SaveKeys::ResourceKey("Coin")), p * 3);
        EXPECT_EQ(storage.GetLong("vlm.progress.long"), -static_cast<std::int64_t>(p) * 1000000007LL);
        if (p > 0) {
            EXPECT_EQ(storage.GetStringList("vlm.progress.list"),
                      (std::vector<std::string>{std::to_string(p - 1), std::to_string(p)}));
        }
        EXPECT_EQ(storage.GetDate(SaveKeys::SkinRVDelayKey("Epic")).ticks, p);
        for (int step = 1; step <= p; ++step) ASSERT_TRUE(storage.GetBool(StepKey(step))) << "step " << step;
        EXPECT_FALSE(storage.HasKey(StepKey(p + 1)));
    }
};

// The child: continues the stored progress, one flushed step after another, reporting each step
// through `reportFd` once its flush returned. Ends by itself after a while if nobody kills it.
[[noreturn]] void WriteProgressUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto prefs = PreferencesFile::Open(file);
    PreferencesStorage storage(*prefs);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int p = storage.GetInt(SaveKeys::level) + 1; std::chrono::steady_clock::now() < giveUp; ++p) {
        Progress::Write(storage, p);
        storage.Save();
        if (write(reportFd, &p, sizeof p) != static_cast<ssize_t>(sizeof p)) break;
    }
    std::_Exit(3);
}

// Forks the child, kills it with SIGKILL after `delay`, and returns the last step it reported.
int RunAndKill(const std::filesystem::path& file, std::chrono::microseconds delay) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteProgressUntilKilled(file, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
    int reported = 0, p = 0;
    while (read(fds[0], &p, sizeof p) == static_cast<ssize_t>(sizeof p)) reported = p;
    close(fds[0]);
    return reported;
}

TEST(StorageDurabilityTest, EveryFlushedValueSurvivesSigkillAtRandomMoments) {
    storagetest::TempFolder folder;
    const auto file = folder.StoreFile();
    std::mt19937 random(20261223); // fixed, so a failing round can be replayed
    std::uniform_int_distribution<int> delayUs(0, 25000);
    int stored = 0;
    int killsBetweenFlushAndReport = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int reported = RunAndKill(file, std::chrono::microseconds(delayUs(random)));

        engine::ScopedLogCapture log;
        auto prefs = PreferencesFile::Open(file);
        ASSERT_TRUE(prefs->Store().IsDurable());
        PreferencesStorage storage(*prefs);
        const int now = storage.GetInt(SaveKeys::level);
        // Everything flushed before the kill is there: at least the last reported step; at most one
        // more, flushed but killed before it could report.
        ASSERT_GE(now, reported);
        ASSERT_LE(now, std::max(reported, stored) + 1);
        ASSERT_GE(now, stored);
        if (now == reported + 1) ++killsBetweenFlushAndReport;
        Progress::Expect(storage, now);
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);
        if (::testing::Test::HasFailure()) return;
        stored = now;
    }
    EXPECT_GT(stored, 0) << "no kill ever landed after a flush";
    RecordProperty("steps", stored);
    RecordProperty("killsBetweenFlushAndReport", killsBetweenFlushAndReport);
}

} // namespace
} // namespace Velmora
