/*
 * Checks how zone and level numbers are turned into levels to play, and how those levels are
 * loaded, advanced, restarted and recovered from failure. The first tests question LevelService
 * directly with zone lists made in code and load nothing. The LevelLoadTest ones load real scenes:
 * a load is a task, and it moves on only while the host is stepped, either by Run or by a loop
 * that also executes WaitForLevelLoadSystem. The current zone, the current level and a load in
 * progress are held in the Meta context, which the service, the waiting system and the checks
 * share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>

#include "FlowTestSupport.h"
#include "ecsgen/Components.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskOperation.h"
#include "game/flow/levels/LevelService.h"
#include "game/flow/levels/LoadLevelBootOperation.h"
#include "game/flow/levels/WaitForLevelLoadSystem.h"
#include "game/shared/storage/SaveKeys.h"

using Velmora::LevelService;

namespace {

// Finds a zone by address and not by content, which works because GetZoneForLevel returns a
// reference into the list itself. A copy would give -1.
int IndexOf(const Velmora::ZoneList& list, const Velmora::ZoneConfig& zone) {
    for (std::size_t i = 0; i < list.zones.size(); ++i)
        if (&list.zones[i] == &zone) return static_cast<int>(i);
    return -1;
}

TEST(LevelServiceTest, ZonesPastTheListLoopFromLoopAgainFrom) {
    flowtest::FlowFixture f;
    auto zones = flowtest::MakeZones({2, 3, 4}, 1, false);
    LevelService levels(*zones, f.contexts, f.states, f.engine.Scenes());
    std::vector<int> used;
    for (int z = 0; z < 6; ++z) used.push_back(IndexOf(*zones, levels.GetZoneForLevel(z)));
    // Three zones looping from 1 leave a loop of two. Zone 3 becomes 1 + (3 - 3) % 2 = 1, zone 4
    // becomes 2, and zone 5 is 1 again; zone 0 does not come back.
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 1, 2, 1}));

    // The loop starts at 2 in a list of two zones, so its length is 0 and there is nothing to wrap
    // into. Zone 2 must throw and not divide by that length.
    auto noLoop = flowtest::MakeZones({2, 3}, 2, false); // an empty loop: past the end is an error
    LevelService broken(*noLoop, f.contexts, f.states, f.engine.Scenes());
    EXPECT_THROW(broken.GetZoneForLevel(2), std::out_of_range);
}

TEST(LevelServiceTest, LevelNumbersAreClampedIntoTheZone) {
    auto zones = flowtest::MakeZones({3}, 0, false);
    const auto& zone = zones->zones[0];
    // A zone of three levels has the numbers 0 to 2, so -4 becomes 0, while 3 and 99 become 2.
    for (auto [in, out] : {std::pair{-4, 0}, {0, 0}, {2, 2}, {3, 2}, {99, 2}})
        EXPECT_EQ(LevelService::GetClampedLevelNumber(zone, in), out) << in;
}

TEST(LevelServiceTest, LoopedZonesShuffleOncePerPassAndTheListItselfNever) {
    flowtest::FlowFixture f;
    auto zones = flowtest::MakeZones({4, 5, 5}, 1, true);
    LevelService levels(*zones, f.contexts, f.states, f.engine.Scenes());
    // Lists the scene names of a zone in the order they would be played, by asking for each level
    // number in turn.
    auto order = [&](int zoneNumber) {
        const auto& zone = levels.GetZoneForLevel(zoneNumber);
        std::vector<std::string> names;
        for (int l = 0; l < static_cast<int>(zone.levels.size()); ++l)
            names.push_back(levels.GetRandomLevel(zoneNumber, l, zone).sceneName);
        return names;
    };
    // Zone 1 is still in the first pass and keeps its written order. Zone 3 is the same zone met
    // again in the next pass, which is where the shuffle applies.
    EXPECT_EQ(order(1), (std::vector<std::string>{"1_0", "1_1", "1_2", "1_3", "1_4"}));
    auto pass1 = order(3);
    // Five different names out of five levels mean that none is repeated and none is left out.
    EXPECT_EQ(std::set<std::string>(pass1.begin(), pass1.end()).size(), 5u); // a permutation
    EXPECT_EQ(order(3), pass1);                                              // the same every time
    // A second service over the same list has to agree, so the order cannot hang on what one
    // instance has drawn before. A player who starts the game again in the middle of a zone keeps
    // the same order.
    LevelService again(*zones, f.contexts, f.states, f.engine.Scenes());
    const auto& zone3 = again.GetZoneForLevel(3);
    EXPECT_EQ(again.GetRandomLevel(3, 0, zone3).sceneName, pass1[0]);

    auto ordered = flowtest::MakeZones({4, 5, 5}, 1, false);
    LevelService plain(*ordered, f.contexts, f.states, f.engine.Scenes());
    const auto& looped = plain.GetZoneForLevel(3);
    EXPECT_EQ(plain.GetRandomLevel(3, 2, looped).sceneName, "1_2");
}

TEST(LevelServiceTest, CompletedLevelsCountEveryPass) {
    flowtest::FlowFixture f;
    auto zones = flowtest::MakeZones({2, 3, 4}, 1, false);
    LevelService levels(*zones, f.contexts, f.states, f.engine.Scenes());
    // Puts the player at a zone and level by writing the Meta context, without a load. The level
    // config passed is the zone's first one whatever the number, so the total has to come from the
    // numbers.
    auto at = [&](int zone, int level) {
        f.contexts.meta.ReplaceCurrentZone(zone, &levels.GetZoneForLevel(zone));
        f.contexts.meta.ReplaceCurrentLevel(level, &levels.GetZoneForLevel(zone).levels[0]);
        return levels.GetTotalCompletedLevels();
    };
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(2, 1), 2 + 3 + 1);
    EXPECT_EQ(at(3, 0), 9);          // first repeated zone: every configured level
    // Zone 4 is configured zone 2 again. Before it lie the 9 levels of the whole list and the 3 of
    // zone 3, and 2 more are done in the zone itself.
    EXPECT_EQ(at(4, 2), 9 + 3 + 2);  // zone 2 in pass 1
    // Zones 3 and 4 have added 3 + 4 = 7 levels to the first 9, so zone 5 opens the second repeat.
    // The loop count below is read at this same position.
    EXPECT_EQ(at(5, 0), 9 + 7);      // zone 1 in pass 2
    EXPECT_EQ(levels.ZoneLoopCount(), 2);
}

class LevelLoadTest : public ::testing::Test {
protected:
    flowtest::FlowFixture f;
    // The generated names are replaced by those of scenes that can be loaded. The list is declared
    // before the service because the service is built on a reference to it, and members are
    // initialised in the order of their declaration.
    std::shared_ptr<Velmora::ZoneList> zones = [] {
        auto z = flowtest::MakeZones({2, 1}, 0, false);
        z->zones[0].levels[0].sceneName = "FlowLevelA";
        z->zones[0].levels[1].sceneName = "FlowLevelB";
        z->zones[1].levels[0].sceneName = "FlowLevelC";
        return z;
    }();
    LevelService levels{*zones, f.contexts, f.states, f.engine.Scenes()};

    // Steps the host until the task ends, for at most 100 frames, so a load that hangs fails the
    // test and does not block it. An error inside the task is thrown again here and so fails a
    // test that expected success.
    void Run(engine::Task<> task) {
        auto op = engine::StartAsOperation(std::move(task));
        for (int i = 0; i < 100 && !op.IsDone(); ++i) f.host.Step();
        ASSERT_TRUE(op.IsDone());
        if (op.Failed()) std::rethrow_exception(op.Error());
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (auto* s : f.engine.Scenes().LoadedScenes()) names.push_back(s->Name());
        return names;
    }
};

TEST_F(LevelLoadTest, LoadsAdvancesAndCrossesIntoTheNextZone) {
    // Serves as a marker for a reset of the Game context: it is still counted after the first load
    // and gone after the second.
    f.contexts.game.CreateEntity(); // a Game entity that survives the first load
    Run(levels.LoadLevel(0, 0));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"FlowLevelA"}));
    EXPECT_EQ(f.engine.Scenes().ActiveScene()->Name(), "FlowLevelA");
    EXPECT_EQ(f.states.CurrentState(), Velmora::GameState::MainMenu);
    EXPECT_EQ(f.contexts.meta.gameResult()->value, Velmora::GameResult::None);
    EXPECT_EQ(f.contexts.game.Count(), 1); // nothing to unload the first time

    Run(levels.LoadNextLevel());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"FlowLevelB"}));
    EXPECT_EQ(f.contexts.game.Count(), 0); // the Game context was reset
    EXPECT_EQ(f.contexts.meta.currentLevel()->number, 1);

    // Zone 0 has two levels, so after level 1 the next one is level 0 of zone 1.
    Run(levels.LoadNextLevel()); // last level of zone 0
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"FlowLevelC"}));
    EXPECT_EQ(f.contexts.meta.currentZone()->number, 1);
    EXPECT_EQ(f.contexts.meta.currentLevel()->number, 0);

    Run(levels.RestartCurrentStage());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"FlowLevelC"}));
}

TEST_F(LevelLoadTest, AFailedLoadIsReportedOnceAndTheNextLoadWorks) {
    engine::ScopedLogCapture log;
    // Changed after the service was built. The service works on this same list, so the next load
    // meets the new name.
    zones->zones[0].levels[1].sceneName = "FlowLevelBroken";
    Run(levels.LoadLevel(0, 0));
    Velmora::WaitForLevelLoadSystem wait(f.contexts);
    wait.Init(f.states);
    // Handing the running load to the Meta context is what lets the waiting system find it, report
    // its failure and remove it.
    f.contexts.meta.ReplaceLevelLoading(engine::StartAsOperation(levels.LoadNextLevel()));
    // Runs on well past the failure, so an error reported again in a later frame would raise the
    // count above 1.
    for (int i = 0; i < 30; ++i) {
        f.host.Step();
        wait.Execute();
    }
    EXPECT_FALSE(f.contexts.meta.hasLevelLoading());
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "FlowLevelBroken.json"));
    Run(levels.LoadLevel(1, 0));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"FlowLevelC"}));
    EXPECT_EQ(f.states.CurrentState(), Velmora::GameState::MainMenu);
}

// Loads that cannot succeed, next to a scene a level must never take over (FlowLevelC, loaded on its
// own, standing in for the core scene): the load ends with an error naming the problem, nothing of the bad level
// stays, the resident scene stays, and the flow is back in the main menu with no level to start.
TEST_F(LevelLoadTest, AFailedLoadLeavesNoLevelAndNeverTouchesAnotherScene) {
    struct Case {
        const char* what;
        // Damages the list just before the load under test, once any good level has been loaded.
        std::function<void(Velmora::ZoneList&)> spoil;
        bool fromALevel; // FlowLevelA is loaded and played first
        std::function<engine::Task<>(LevelService&)> load;
        const char* error;
    };
    auto first = [](LevelService& l) { return l.LoadLevel(0, 0); };
    auto next = [](LevelService& l) { return l.LoadNextLevel(); };
    const Case cases[] = {
        {"an empty zone list", [](Velmora::ZoneList& z) { z.zones.clear(); }, false, first,
         "/zones: the zone list is empty; no level can be played"},
        {"a zone without levels", [](Velmora::ZoneList& z) { z.zones[1].levels.clear(); }, false, first,
         "/zones/1/levels: a zone needs a level"},
        {"a missing level scene", [](Velmora::ZoneList& z) { z.zones[0].levels[1].sceneName = "FlowNoSuchLevel"; },
         true, next, "FlowNoSuchLevel"},
        {"a level named after a loaded scene",
         [](Velmora::ZoneList& z) { z.zones[0].levels[1].sceneName = "FlowLevelC"; }, true, next,
         "scene 'FlowLevelC' is already loaded"},
        {"a restart after a failed load",
         [](Velmora::ZoneList& z) { z.zones[0].levels[1].sceneName = "FlowNoSuchLevel"; }, true,
         [](LevelService& l) -> engine::Task<> {
             // The first failure is swallowed so that the restart's own error is the one reported.
             // The restart stands after the handler because co_await is not allowed inside a catch
             // block.
             try {
                 co_await l.LoadNextLevel();
             } catch (const std::exception&) {
             }
             co_await l.RestartCurrentStage();
         },
         "no level is loaded to restart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same point: no scenes, empty contexts, then the resident
        // scene alone. Without this a level left by the case before could satisfy or spoil the
        // checks.
        f.engine.Scenes().UnloadAll();
        f.contexts.Reset();
        f.engine.Scenes().LoadNow("FlowLevelC");
        auto list = flowtest::MakeZones({2, 1}, 0, false);
        list->zones[0].levels[0].sceneName = "FlowLevelA";
        list->zones[0].levels[1].sceneName = "FlowLevelB";
        list->zones[1].levels[0].sceneName = "FlowLevelC";
        LevelService service(*list, f.contexts, f.states, f.engine.Scenes());
        // Must come before the list is spoiled, so that the failing load starts from a level that
        // is really being played.
        if (c.fromALevel) Run(service.LoadLevel(0, 0));
        c.spoil(*list);

        engine::ScopedLogCapture log;
        Velmora::WaitForLevelLoadSystem wait(f.contexts);
        wait.Init(f.states);
        // Starts from another state, so the main menu found at the end must have been set by the
        // handling of the failure.
        f.states.SetState(Velmora::GameState::GameOver);
        f.contexts.meta.ReplaceLevelLoading(engine::StartAsOperation(c.load(service)));
        for (int i = 0; i < 60 && f.contexts.meta.hasLevelLoading(); ++i) {
            f.host.Step();
            wait.Execute();
        }
        EXPECT_FALSE(f.contexts.meta.hasLevelLoading());
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, c.error)) << "reported, naming the problem";
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u) << "once";
        EXPECT_FALSE(f.contexts.meta.hasCurrentLevel()) << "no level to start";
        EXPECT_EQ(f.states.CurrentState(), Velmora::GameState::MainMenu);
        // FlowLevelA, where it was loaded, is gone and the resident scene is still there, even in
        // the case where the bad level carries that scene's name.
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"FlowLevelC"}));
    }
}

// Stored progress is not trusted: a zone outside 0..MaxZoneNumber is reported once, naming the key,
// and the boot loads zone 0; a level outside its zone is clamped.
TEST_F(LevelLoadTest, TheBootLoadsTheStoredLevelWithinRange) {
    struct Case {
        int zone, level;
        int loadedZone, loadedLevel;
        bool reported;
    };
    // Zone 0 has levels 0 and 1, so a stored 7 becomes 1 and -3 becomes 0, both without a zone
    // warning. With zone -1 the zone falls back to 0 but the stored level 1 is kept. The two int
    // limits check that the range test holds at the extremes.
    const Case cases[] = {
        {1, 0, 1, 0, false},        {0, 7, 0, 1, false},        {0, -3, 0, 0, false},
        {-1, 1, 0, 1, true},        {INT_MAX, 0, 0, 0, true},  {INT_MIN, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << ", level " << c.level);
        f.engine.Scenes().UnloadAll();
        f.contexts.Reset();
        Velmora::PreferencesStorage storage(*f.file);
        storage.SetInt(Velmora::SaveKeys::zone, c.zone);
        storage.SetInt(Velmora::SaveKeys::level, c.level);
        Velmora::LoadLevelBootOperation boot(levels, storage);
        engine::ScopedLogCapture log;
        Run(boot.Invoke());
        EXPECT_EQ(f.contexts.meta.currentZone()->number, c.loadedZone);
        EXPECT_EQ(f.contexts.meta.currentLevel()->number, c.loadedLevel);
        EXPECT_EQ(log.Sink().Contains(engine::LogLevel::Warning, "vlm.zone"), c.reported);
    }
}

TEST_F(LevelLoadTest, AZoneListThatCannotBePlayedBootsWithoutALevel) {
    zones->zones.clear();
    Velmora::LoadLevelBootOperation boot(levels, *f.storage);
    engine::ScopedLogCapture log;
    // Run would throw again if the task failed, so reaching the checks shows that the boot
    // finished normally and turned the problem into a log entry.
    Run(boot.Invoke());
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "No level can be played: "));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "/zones: the zone list is empty"));
    EXPECT_FALSE(f.contexts.meta.hasCurrentLevel());
    EXPECT_TRUE(Loaded().empty());
}

} // namespace
