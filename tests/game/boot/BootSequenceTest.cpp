/*
 * Starts the game on a headless host and checks the scenes, log lines, exit code and BootDone
 * calls that follow, including a restart and a late tracking answer. Other tests drive single
 * parts: boot operations awaited one after another, and a GameController whose two system trees
 * carry probes that record the order of calls. Much of the state is process-wide: the shared
 * Contexts, the BootDone event, the consent flag and g_ticks. The tests that boot the real data
 * therefore close the host's scope first and only then reset what they share.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "../gameplay/RoundTestSupport.h"
#include "meta/ProgressServices.h"
#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/EventSystems.h"
#include "engine/app/ExitCodes.h"
#include "engine/di/EngineBindings.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "game/boot/BootStrapper.h"
#include "game/boot/SkyvaultInitializer.h"
#include "game/services/analytics/AnalyticsApplicationEvents.h"
#include "game/shared/loop/BootEvents.h"
#include "game/boot/GameApplication.h"
#include "game/boot/GameController.h"
#include "game/services/abtest/ABTestConsoleCommands.h"
#include "ecsgen/Components.h"
#include "game/shared/GameState.h"
#include "game/flow/levels/LevelInstaller.h"
#include "game/flow/levels/LevelSystems.h"
#include "game/flow/levels/ZoneList.h"
#include "game/flow/state/GameStateInstaller.h"
#include "game/flow/state/GameStateSystem.h"
#include "game/flow/timers/TimerInstaller.h"
#include "game/flow/timers/TimerSystem.h"
#include "game/meta/storage/SaveInstaller.h"
#include "game/meta/storage/SaveSystem.h"
#include "game/meta/storage/StorageInstaller.h"
#include "engine/data/AssetDatabase.h"

namespace {

using Velmora::BootStrapper;

using Velmora::BootEvents;
// The process id in the folder name keeps test processes that run side by side apart. Within one
// process each call empties the same folder, so it must not be called while an earlier host still
// uses it.
engine::EngineConfig Config(const char* root) {
    engine::EngineConfig c;
    c.dataRoot = root;
    // A fresh player: an empty data folder of this test's own.
    c.dataFolder = std::filesystem::temp_directory_path() / ("velmora-boot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(c.dataFolder);
    std::filesystem::create_directories(c.dataFolder);
    return c;
}

struct BootDoneCounter {
    int calls = 0;
    void OnBootDone() { ++calls; }
};

TEST(BootSequenceTest, BootsToTheCoreSceneAndRaisesBootDoneOnce) {
    engine::ScopedLogCapture log;
    BootDoneCounter counter;
    // The event outlives this test while the counter lives on its stack, so the same object and
    // method pair is taken off again at the end.
    BootEvents::BootDone().Add({&counter, &BootDoneCounter::OnBootDone});
    {
        engine::HeadlessHost host(Config(VELMORA_DATA_DIR));
        auto& engine = host.GetEngine();
        Velmora::StartApplication(engine);
        host.RunFor(1.0);

        auto& entries = log.Sink().Entries();
        // Gives the index of the first entry whose message is exactly this text, or -1 when there
        // is none.
        auto at = [&](const char* text) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].message == text) return static_cast<int>(i);
            return -1;
        };
        // Needed before the comparison below: a missing "ready" line would give -1, which is less
        // than any real index, and the order check would pass.
        ASSERT_GE(at("Publisher SDK: ready"), 0);
        EXPECT_LT(at("Publisher SDK: ready"), at("gamestarted!"));
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error) + log.Sink().Count(engine::LogLevel::Exception), 0u);

        auto scenes = engine.Scenes().LoadedScenes();
        std::vector<std::string> names;
        for (auto* s : scenes) names.push_back(s->Name());
        // The boot operation loaded the stored level (the first one, on a fresh store), which is active.
        EXPECT_EQ(names, (std::vector<std::string>{"Boot", "Core", "Interface", "Level01"}));
        EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Level01");
        EXPECT_EQ(engine.Scenes().Find("BootStrapper"), nullptr);
        EXPECT_EQ(counter.calls, 1);
        ASSERT_NE(engine.Scenes().Find("GameController"), nullptr);
        // The loading screen waits 0.25 s after BootDone, fades for 1 s and then removes itself.
        ASSERT_NE(engine.Scenes().Find("BootLoadingScreen"), nullptr);
        // After the first second, at most 1.0 s of the screen's 1.25 s of waiting and fading can
        // have passed, so it still exists. A further second covers the rest, provided BootDone
        // came within the first 0.75 s.
        host.RunFor(1.0);
        EXPECT_EQ(engine.Scenes().Find("BootLoadingScreen"), nullptr);
    }
    BootEvents::BootDone().Remove({&counter, &BootDoneCounter::OnBootDone});
    // Done after the host's scope has closed, so nothing in the engine still works on the
    // entities, and the next test starts with empty contexts.
    Velmora::Contexts::sharedInstance().Reset();
}

// Bad boot scenes, each a fixture under tests/data/scenes: a step that fails ends the run with the
// start-failed code; entries that would load a scene twice are reported and skipped.
TEST(BootSequenceTest, BadBootScenesFailLoudlyOrSkipWhatWouldLoadTwice) {
    Velmora::RegisterGameTypesOnce();
    struct Case {
        const char* bootScene;
        int exitCode;
        int bootDoneCalls;
        std::vector<std::string> loaded;
        std::vector<std::string> errors; // fragments of the error lines
        // Counted apart from the fragments, because one line may hold several. The missing core
        // scene has two fragments but a single line, so both must be in the same message.
        std::size_t errorLines;
    };
    // In the second row entries 0, 2 and 3 are refused, which leaves entry 1, the first mention of
    // BootStubExtra, as the one extra scene loaded. The refusals are logged as errors, yet the
    // boot goes on and BootDone is raised once.
    const Case cases[] = {
        {"BootMissingCore", engine::ExitCodes::StartFailed, 0, {"BootMissingCore"},
         {"The game could not start: ", "scene 'NoSuchCore' does not exist"}, 1},
        {"BootListsItself", engine::ExitCodes::Success, 1, {"BootListsItself", "BootStubCore", "BootStubExtra"},
         {"scenes/BootListsItself.json: BootStrapper/additionalScenesToLoad/0: 'BootListsItself' is the boot scene "
          "itself",
          "BootStrapper/additionalScenesToLoad/2: 'BootStubCore' is the core scene",
          "BootStrapper/additionalScenesToLoad/3: 'BootStubExtra' is listed twice"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bootScene);
        engine::ScopedLogCapture log;
        BootDoneCounter counter;
        BootEvents::BootDone().Add({&counter, &BootDoneCounter::OnBootDone});
        {
            engine::HeadlessHost host(Config(VELMORA_TEST_DATA_DIR));
            Velmora::StartApplication(host.GetEngine(), c.bootScene);
            host.RunFor(2.0);
            EXPECT_EQ(host.GetEngine().ExitCode(), c.exitCode);
            // Checked beside the exit code, since Success alone would not tell a game that keeps
            // running from one that has asked to quit.
            EXPECT_EQ(host.GetEngine().QuitRequested(), c.exitCode != engine::ExitCodes::Success);
            EXPECT_EQ(counter.calls, c.bootDoneCalls);
            std::vector<std::string> names;
            for (engine::Scene* scene : host.GetEngine().Scenes().LoadedScenes()) names.push_back(scene->Name());
            EXPECT_EQ(names, c.loaded) << "booted once, each scene loaded once";
            for (const std::string& error : c.errors)
                EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, error)) << error;
            // An exact count, so an error that none of the fragments describes also fails the
            // case.
            EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), c.errorLines);
        }
        BootEvents::BootDone().Remove({&counter, &BootDoneCounter::OnBootDone});
    }
}

// Notes its start and its end in a journal shared with the other operations. The journal is held
// by reference and must outlive the coroutine.
struct RecordingOperation final : Velmora::IBootOperation {
    RecordingOperation(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
    std::vector<std::string>& journal;
    std::string name;
    engine::Task<> Invoke() override {
        journal.push_back(name + " begins");
        // Gives up control between the two entries. Without this pause each operation would finish
        // in one go, and the journal would look ordered even if nobody awaited it.
        co_await engine::NextFrame();
        journal.push_back(name + " ends");
    }
};

TEST(BootSequenceTest, BootOperationsRunInOrderEachAwaited) {
    Velmora::RegisterGameTypesOnce();
    engine::HeadlessHost host(Config(VELMORA_TEST_DATA_DIR));
    auto& engine = host.GetEngine();
    engine.Scenes().CreateScene("Host");
    std::vector<std::string> journal;
    RecordingOperation first(journal, "first"), second(journal, "second");
    auto& boot = engine.Scenes().CreateObject("Boot").AddComponent<BootStrapper>();
    // The boot object gets pointers to operations on this stack, so they have to stay alive until
    // the frames below have run.
    boot.Init({&first, &second});
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's frame. It
    // is a named local for that reason: a temporary would be gone by the time the coroutine
    // resumes.
    auto run = [&]() -> engine::Task<> { co_await boot.InvokeBootOperations(); journal.push_back("all"); };
    engine::Spawn(run());
    // Each of the two operations waits for one frame, so three frames leave room for both and for
    // the final entry.
    host.RunFrames(3);
    // Had both been started together, "second begins" would come before "first ends".
    EXPECT_EQ(journal, (std::vector<std::string>{"first begins", "first ends", "second begins", "second ends", "all"}));
}

// ---- the two trees ----

std::vector<std::string> g_ticks;

struct TickProbe final : ecs::IInitializeSystem, ecs::IExecuteSystem, ecs::ICleanupSystem, ecs::ITearDownSystem {
    TickProbe(std::string n, Velmora::FrameTimer& t) : name(std::move(n)), timer(t) {}
    std::string name;
    Velmora::FrameTimer& timer;
    void Initialize() override { g_ticks.push_back(name + ".init"); }
    // Reads the timer at the moment of the call, which shows the step the controller had set for
    // this tree. std::to_string gives six decimals, so 0.02 becomes "0.020000" and is cut to
    // "0.020".
    void Execute() override { g_ticks.push_back(name + ".exec@" + std::to_string(timer.DeltaTime).substr(0, 5)); }
    void Cleanup() override { g_ticks.push_back(name + ".cleanup"); }
    void TearDown() override { g_ticks.push_back(name + ".teardown"); }
};

TEST(GameControllerTest, TreesHaveTheirMembersInTableOrder) {
    auto& contexts = Velmora::Contexts::sharedInstance();
    engine::HeadlessHost host(Config(VELMORA_DATA_DIR));
    Velmora::VariableStepSystems variable(contexts);
    Velmora::FixedStepSystems fixed(contexts);
    // The members present, in the order of the tables.
    auto names = [](const ecs::Systems& tree) {
        std::vector<std::string> out;
        // Names each member by its type and keeps the tree's order. Members of other types stay in
        // the list as "other", so front() and back() below speak of the tree's real ends.
        for (auto& m : tree.Members()) {
            ecs::ISystem* s = m.get();
            if (dynamic_cast<Velmora::GameEventSystems*>(s)) out.push_back("GameEventSystems");
            else if (dynamic_cast<Velmora::MetaEventSystems*>(s)) out.push_back("MetaEventSystems");
            else if (dynamic_cast<Velmora::MetaCleanupSystems*>(s)) out.push_back("MetaCleanupSystems");
            else if (dynamic_cast<Velmora::GameStateSystem*>(s)) out.push_back("GameStateSystem");
            else if (dynamic_cast<Velmora::LevelSystems*>(s)) out.push_back("LevelSystems");
            else if (dynamic_cast<Velmora::TimerSystem*>(s)) out.push_back("TimerSystem");
            else if (dynamic_cast<Velmora::SaveSystem*>(s)) out.push_back("SaveSystem");
            else if (dynamic_cast<Velmora::InputCleanupSystems*>(s)) out.push_back("InputCleanupSystems");
            else out.push_back("other");
        }
        return out;
    };
    auto v = names(variable);
    auto f = names(fixed);
    // Also false when either name is missing, so each check proves that both systems are present
    // as well as their order.
    auto before = [](const std::vector<std::string>& list, const char* a, const char* b) {
        auto ia = std::find(list.begin(), list.end(), a), ib = std::find(list.begin(), list.end(), b);
        return ia != list.end() && ib != list.end() && ia < ib;
    };
    EXPECT_TRUE(before(v, "GameEventSystems", "MetaEventSystems"));
    EXPECT_TRUE(before(v, "MetaEventSystems", "MetaCleanupSystems"));
    EXPECT_EQ(f.front(), "GameStateSystem");
    EXPECT_TRUE(before(f, "GameStateSystem", "LevelSystems"));
    EXPECT_TRUE(before(f, "LevelSystems", "TimerSystem"));
    EXPECT_TRUE(before(f, "TimerSystem", "SaveSystem"));
    EXPECT_EQ(f.back(), "InputCleanupSystems");
}

TEST(GameControllerTest, TicksEachTreeAfterAClockSampleAndTearsDownFixedFirst) {
    auto& contexts = Velmora::Contexts::sharedInstance();
    engine::HeadlessHost host(Config(VELMORA_DATA_DIR), 0.05);
    auto& engine = host.GetEngine();
    Velmora::RegisterGameTypesOnce();
    // What the trees' systems are injected with.
    engine::di::Container container;
    engine::di::BindEngineServices(container, engine);
    container.Bind<Velmora::Contexts>().FromInstance(contexts);
    // A single instance, so the timer resolved below, handed to the controller and read by both
    // probes, is one and the same object.
    container.Bind<Velmora::FrameTimer>().AsSingle();
    container.Bind<Velmora::ZoneList>().FromInstance(engine.Assets().Load<Velmora::ZoneList>("ZoneList"));
    Velmora::StorageInstaller().InstallBindings(container);
    Velmora::LevelInstaller::Install(container);
    Velmora::GameStateInstaller::Install(container);
    Velmora::SaveInstaller().InstallBindings(container);
    Velmora::TimerInstaller::Install(container);
    roundtest::BindRoundServices(container, engine);
    progresstest::BindProgressServices(container, engine);
    auto& timer = container.Resolve<Velmora::FrameTimer>();
    Velmora::VariableStepSystems variable(contexts);
    Velmora::FixedStepSystems fixed(contexts);
    // The probes must be in the trees before Init, since the "init" entries checked below come
    // from that call.
    variable.Add<TickProbe>("frame", timer);
    fixed.Add<TickProbe>("step", timer);
    g_ticks.clear();
    auto& controller = engine.Scenes().CreateObject("Controller").AddComponent<Velmora::GameController>();
    try {
        controller.Init(variable, fixed, timer, container);
    } catch (const std::exception& e) {
        // The trees are declared after the host and so are destroyed before it. Removing the
        // controller here keeps it from outliving the trees it was given once FAIL leaves the
        // test.
        engine.Scenes().DestroyImmediate(controller.GetSceneObject());
        FAIL() << e.what();
    }
    // Initialisation takes the frame tree first, whereas ticking and teardown take the fixed tree
    // first.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"frame.init", "step.init"}));
    g_ticks.clear();
    host.Step(); // 50 ms: two fixed steps, then the frame
    // A 0.05 s frame holds two whole steps of 0.02 s. Each step is cleaned up before the next
    // begins, and the timer then shows the full 0.050 for the frame tree.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"step.exec@0.020", "step.cleanup", "step.exec@0.020", "step.cleanup",
                                                 "frame.exec@0.050", "frame.cleanup"}));
    g_ticks.clear();
    // Destroyed by hand while both trees still exist, so that the teardown can reach them and be
    // recorded.
    engine.Scenes().DestroyImmediate(controller.GetSceneObject());
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"step.teardown", "frame.teardown"}));
    contexts.Reset();
}

} // namespace

namespace {

TEST(BootSequenceTest, ARestartedGameBootsAgainToTheMainMenu) {
    Velmora::RegisterGameTypesOnce();
    engine::ScopedLogCapture log;
    {
        engine::HeadlessHost host(Config(VELMORA_DATA_DIR));
        auto& engine = host.GetEngine();
        Velmora::StartApplication(engine);
        host.RunFor(1.0);
        auto* boot = engine.Scenes().GetSceneByName("Boot");
        ASSERT_NE(boot, nullptr);
        // The Boot scene is still loaded after the boot, and its container supplies the command
        // object that restarts the game.
        auto& commands = engine::di::SceneContext::Of(*boot)->GetContainer()->Resolve<Velmora::ABTestConsoleCommands>();
        commands.RestartGame();
        host.RunFor(2.0);
        std::vector<std::string> names;
        for (auto* s : engine.Scenes().LoadedScenes()) names.push_back(s->Name());
        // The same four names as after a first boot; a scene left over from before the restart
        // would show up as an extra entry.
        EXPECT_EQ(names, (std::vector<std::string>{"Boot", "Core", "Interface", "Level01"}));
        auto& meta = Velmora::Contexts::sharedInstance().meta;
        // The entity is dereferenced on the next line, so a missing state has to stop the test
        // here.
        ASSERT_TRUE(meta.hasGameState());
        EXPECT_EQ(meta.gameState()->current, Velmora::GameState::MainMenu);
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error) + log.Sink().Count(engine::LogLevel::Exception), 0u);
    }
    Velmora::Contexts::sharedInstance().Reset();
}

} // namespace

TEST(BootSequenceTest, ATrackingAnswerSetsTheConsentAndAsksTheSdkAgainWithoutBootingTwice) {
    engine::ScopedLogCapture log;
    {
        engine::HeadlessHost host(Config(VELMORA_DATA_DIR));
        auto& engine = host.GetEngine();
        Velmora::StartApplication(engine);
        host.RunFor(1.0);
        Velmora::SkyvaultInitializer* initializer = nullptr;
        // Searches the Boot scene's root objects and keeps the first match; the null test in the
        // loop stops later roots from replacing it.
        for (engine::SceneObject* root : engine.Scenes().GetSceneByName("Boot")->RootObjects())
            if (!initializer) initializer = root->GetComponentInChildren<Velmora::SkyvaultInitializer>(true);
        ASSERT_NE(initializer, nullptr);
        // The hub hears the application's pause and focus from the core scene.
        engine::SceneObject* events = engine.Scenes().Find("AnalyticsEvents");
        ASSERT_NE(events, nullptr);
        ASSERT_NE(events->GetComponent<Velmora::AnalyticsApplicationEvents>(), nullptr);
        EXPECT_NE(events->GetComponent<Velmora::AnalyticsApplicationEvents>()->Hub(), nullptr);

        struct Case {
            int status;
            bool consent;
        };
        // Of these values 3 alone grants consent. It comes first so that the 2 after it must
        // actively clear the flag; in the other order a flag that was never written could pass as
        // false.
        for (const Case& c : {Case{3, true}, Case{2, false}, Case{0, false}}) {
            initializer->AuthorizationTrackingReceived(c.status);
            host.RunFor(0.2); // the booted game's boot object is gone by now: the second ready starts nothing
            EXPECT_EQ(Velmora::SkyvaultInitializer::Consent, c.consent) << c.status;
            EXPECT_TRUE(log.Sink().Contains("Tracking status received: " + std::to_string(c.status)));
        }
        // Adds one for each entry with exactly this message. With the three answers above, a game
        // that booted again each time would give four instead of one.
        std::size_t starts = 0;
        for (const auto& entry : log.Sink().Entries()) starts += entry.message == "gamestarted!";
        EXPECT_EQ(starts, 1u) << "the SDK answers each new start, the game boots once";
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error) + log.Sink().Count(engine::LogLevel::Exception), 0u);
    }
    // The flag is static and would otherwise carry over into later tests in the same process.
    Velmora::SkyvaultInitializer::Consent = false;
    Velmora::Contexts::sharedInstance().Reset();
}
