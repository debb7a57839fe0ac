// Flushed progress outlives the process: a normal end, an end without any clean-up, SIGKILL at
// random moments while a child process writes and flushes in a loop, and SIGKILL at random moments
// of the whole game playing level after level with its own saves (velmora-soak). The last one is
// short here; VELMORA_DURABILITY_KILLS sets its number of kills (scripts/durability runs 1,000).

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "game/shared/storage/SaveKeys.h"
#include "StorageTestSupport.h"
#include "tools/soak/StoreSnapshot.h"

extern char** environ;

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

// ---- the long mode: the whole game ----

// The flush lines velmora-soak reported (see tools/soak/FlushLog.h).
std::vector<nlohmann::json> ReportedFlushes(const std::filesystem::path& log) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(log);
    std::string line;
    // A line cut short by the kill was never reported whole: only complete lines count.
    while (std::getline(in, line))
        if (!in.eof()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// How many flushes the log reports whole, without reading them (it is polled every few milliseconds
// and grows to megabytes over a long run).
std::size_t ReportedCount(const std::filesystem::path& log) {
    std::ifstream in(log, std::ios::binary);
    return static_cast<std::size_t>(
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// Starts velmora-soak on `data`, lets it play until it reported one to four more flushes (the first
// comes at boot, the next ones as levels end), then kills it with SIGKILL at a random moment up to
// one such flush's time again: so within a match, at a level's end while its save runs, in a chest
// room or in the menus around them, and the game gets on from level to level across the kills.
void PlayAndKill(const std::filesystem::path& data, const std::filesystem::path& log, std::mt19937& random) {
    const auto before = ReportedFlushes(log).size();
    const auto flushes = std::uniform_int_distribution<std::size_t>(1, 4)(random);
    std::vector<std::string> args = {VELMORA_SOAK_BINARY, "--data-dir", data.string(), "--flush-log", log.string(),
                                     "--levels", "1000000"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VELMORA_SOAK_BINARY, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(spawned, 0) << "cannot start " << VELMORA_SOAK_BINARY;

    const auto started = std::chrono::steady_clock::now();
    while (ReportedCount(log) < before + flushes && std::chrono::steady_clock::now() - started < std::chrono::minutes(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto untilFlush = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<long long> delay(0, untilFlush.count() / static_cast<long long>(flushes));
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "velmora-soak ended on its own: " << status;
    EXPECT_GT(ReportedFlushes(log).size(), before) << "no flush within three minutes of play";
}

int KillsAsked() {
    const char* kills = std::getenv("VELMORA_DURABILITY_KILLS");
    return kills ? std::max(1, std::atoi(kills)) : 2;
}

TEST(StorageDurabilityTest, EveryFlushedValueOfFullMatchesSurvivesSigkillAtRandomMoments) {
    storagetest::TempFolder folder;
    const auto data = folder.Path() / "data";
    const auto log = folder.Path() / "flushes.jsonl";
    std::filesystem::create_directories(data);
    std::mt19937 random(20261224); // fixed, so a failing round can be replayed
    const int kills = KillsAsked();
    int lost = 0, unopenable = 0, flushedUnreported = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        PlayAndKill(data, log, random);
        if (::testing::Test::HasFatalFailure()) return;

        engine::ScopedLogCapture capture;
        engine::PreferencesStore store(data / engine::PreferencesStore::DefaultFileName);
        if (!store.IsDurable() || capture.Sink().Count(engine::LogLevel::Error) != 0) {
            ++unopenable;
            ADD_FAILURE() << "the store did not open as it was";
            continue;
        }
        const auto reported = ReportedFlushes(log);
        ASSERT_FALSE(reported.empty());
        const auto& last = reported.back();
        const auto stored = store.GetInt64(soak::FlushCounterKey);
        // The last reported flush, exactly; or the one after it, killed before it could be reported.
        if (stored == last["counter"].get<std::int64_t>()) {
            if (soak::Snapshot(store) != last["values"]) {
                ++lost;
                ADD_FAILURE() << "stored " << soak::Snapshot(store).dump() << "\nreported " << last["values"].dump();
            }
        } else if (stored == last["counter"].get<std::int64_t>() + 1) {
            ++flushedUnreported;
        } else {
            ++lost;
            ADD_FAILURE() << "the store holds flush " << stored << ", the last reported was " << last["counter"];
        }
        if ((round + 1) % 50 == 0) std::printf("%d kills so far, %d with values lost\n", round + 1, lost);
    }
    std::printf("%d kills: %d with flushed values lost, %d unopenable stores, %d killed between a flush and its report\n",
                kills, lost, unopenable, flushedUnreported);
    // What the run saved by the end (level, bank, skins from chest prizes), to see what was at stake.
    if (const auto reported = ReportedFlushes(log); !reported.empty())
        std::printf("the last reported flush: %s\n", reported.back()["values"].dump().c_str());
    RecordProperty("kills", kills);
    RecordProperty("lost", lost);
    RecordProperty("unopenable", unopenable);
}

} // namespace
} // namespace Velmora
