// A warm match allocates (almost) nothing: the game in process, headless, the --autoplay bot playing
// Level01, Level05 and Level10 against the opponent through the pointer path, every tutorial done.
// Allocations are counted at malloc (Bullet's and SQLite's included) in the Gameplay frames from 2 s
// after the level started until it is decided or 40 s passed; the mean must stay at or under 5.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ecs/AllocationCounter.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/automation/AutomationSession.h"
#include "game/boot/GameApplication.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "game/shared/storage/SaveKeys.h"

namespace {

// Plays one level per parameter inside the test process and divides the allocations of its warm
// frames by their number. SetUp makes an empty work folder, the test seeds a preferences store and
// a start script there, and the host then steps the game frame by frame until the match ends or
// time runs out. Zone and index select the level through the store, while the level name is what
// the played scene must turn out to be. The contexts are one shared instance, so they are reset on
// both sides of each case.
struct Case {
    const char* level;
    int zone, index;
};

class PlayAllocationTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Process id and level keep cases that run at the same time out of each other's folders.
        _work = std::filesystem::temp_directory_path() /
                fmt::format("velmora-playalloc-{}-{}", ::getpid(), GetParam().level);
        std::filesystem::remove_all(_work);
        std::filesystem::create_directories(_work / "data");
        Velmora::Contexts::sharedInstance().Reset();
    }
    void TearDown() override {
        Velmora::Contexts::sharedInstance().Reset();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(_work, ec);
    }
    std::filesystem::path _work;
};

TEST_P(PlayAllocationTest, AWarmMatchAllocatesAtMostFiveTimesAFrame) {
    const Case& c = GetParam();
    {
        // The block ends the store's life before the host starts on the same data folder.
        engine::PreferencesStore store(_work / "data" / engine::PreferencesStore::DefaultFileName);
        store.SetInt(Velmora::SaveKeys::zone, c.zone);
        store.SetInt(Velmora::SaveKeys::level, c.index);
        for (const char* key : {Velmora::SaveKeys::tutorialDragToMove, Velmora::SaveKeys::tutorialSwipeToShoot,
                                Velmora::SaveKeys::tutorialBallCapture, Velmora::SaveKeys::tutorialSwipeToAttack})
            store.SetInt(key, 1);
        ASSERT_TRUE(store.Flush());
    }
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the session is given its path.
    std::ofstream(_work / "script.json") << R"([{"at": 1.0, "action": "click", "target": "StartButton"}])";

    engine::CommandLineOptions options;
    options.headless = true;
    options.autoplay = true;
    // A fixed seed keeps the runs comparable.
    options.seed = 7;
    options.dataDir = (_work / "data").string();
    options.input = (_work / "script.json").string();
    engine::HeadlessHost host(engine::MakeEngineConfig(options, VELMORA_DATA_DIR));
    engine::Engine& engine = host.GetEngine();
    Velmora::AutomationSession session(engine, options, {});
    host.SetBeforeFrame([&](double now) { session.BeforeFrame(now); });
    Velmora::StartApplication(engine);
    allocation::InstallHooks();

    auto& meta = Velmora::Contexts::sharedInstance().meta;
    std::string played;
    double from = -1;
    long long frames = 0;
    std::size_t allocations = 0;
    // Host time bounds the loop even if the level never starts; played then stays empty and the
    // name check fails.
    while (host.Now() < 120) {
        const bool playing = meta.hasGameState() && meta.gameState()->current == Velmora::GameState::Gameplay;
        if (from >= 0 && !playing) break; // decided
        if (playing && from < 0) {
            // Taken once, at the first frame seen in Gameplay; the warm-up and the time limit both
            // count from here.
            from = host.Now();
            played = meta.currentLevel()->levelConfig->sceneName;
        }
        // 2 s of warm-up plus 40 s measured: a level starting at 3.0 is counted from 5.0 to 45.0.
        if (from >= 0 && host.Now() - from > 42) break;
        const bool warm = playing && host.Now() - from >= 2;
        allocation::Counter() = 0;
        // Counting is on for the step alone, so the loop's own work stays out of the figure.
        allocation::Counting() = warm;
        host.Step();
        allocation::Counting() = false;
        if (!warm) continue;
        ++frames;
        allocations += allocation::Counter();
    }
    session.End();
    // The callback holds the session by reference, so it is dropped before the host quits.
    host.SetBeforeFrame({});
    host.Quit();

    ASSERT_EQ(played, c.level);
    // Also keeps the division below from having a zero divisor.
    ASSERT_GT(frames, 600) << "the match was over too soon to say";
    // For example, 12000 allocations in 2400 frames give 5.0 and pass; one more fails.
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(frames);
    EXPECT_LE(perFrame, 5.0) << allocations << " allocations in " << frames << " warm frames of " << c.level;
}

// The level name becomes the case's suffix, so it has to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Levels, PlayAllocationTest,
                         testing::Values(Case{"Level01", 0, 0}, Case{"Level05", 1, 0}, Case{"Level10", 2, 1}),
                         [](const auto& param) { return std::string(param.param.level); });

} // namespace
