// The game composes from its containers alone: the engine's services are injected, never reached
// for through the process-wide engine, and a missing injection fails loudly with the consumer's name.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/EngineBindings.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/boot/AppEventsInstaller.h"
#include "game/boot/CoreInstaller.h"
#include "game/boot/GameApplication.h"
#include "game/flow/levels/LevelService.h"
#include "game/flow/state/GameResultButton.h"
#include "game/flow/state/GameStateService.h"
#include "game/meta/storage/HandleSaveRequestSystem.h"
#include "game/shared/loop/FrameTimer.h"

namespace {

// Builds the game's scenes and installers on a headless engine and checks where their dependencies
// come from. One test loads Boot, Core and Interface while a second engine is the process-wide
// one, then drops the second and runs a level load. The other two share the table from
// MissingBindings: each entry provokes a failed resolve in a fresh container, and one test looks
// at the thrown error while the other looks at the dying process. Each host starts from Config(),
// which empties a data folder named after the process id, so saves left there by an earlier run
// have no influence.
engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.dataRoot = VELMORA_DATA_DIR;
    c.dataFolder = std::filesystem::temp_directory_path() / ("velmora-composition-" + std::to_string(::getpid()));
    std::filesystem::remove_all(c.dataFolder);
    std::filesystem::create_directories(c.dataFolder);
    return c;
}

// Neither the scene nor its context is checked for null, so the scene must be loaded, with scene
// contexts enabled, before this is called.
engine::di::Container& ContainerOf(engine::Engine& engine, const char* scene) {
    return *engine::di::SceneContext::Of(*engine.Scenes().GetSceneByName(scene))->GetContainer();
}

// The game's scenes are built on one engine while a second one, made later, is the process-wide
// engine: whatever reached for Engine::Current() would land on the second.
TEST(CompositionTest, TheGameScenesComposeAndRunOnTheirOwnEngine) {
    Velmora::RegisterGameTypesOnce();
    auto& contexts = Velmora::Contexts::sharedInstance();
    // The contexts are one shared instance for the whole process, so they are emptied here and
    // again at the end to keep entities from passing between tests.
    contexts.Reset();
    // Declared outside the block so that errors logged while the host is torn down are counted
    // too; the check on the log comes after the closing brace.
    engine::ScopedLogCapture log;
    {
        engine::HeadlessHost host(Config());
        engine::Engine& game = host.GetEngine();
        // Has to come before the first load, because ContainerOf later expects a context on each
        // of these scenes.
        engine::di::EnableSceneContexts(game);
        // The engine made last becomes the current one, which the assertion confirms before
        // anything is loaded; without that the test would prove nothing.
        auto other = std::make_unique<engine::Engine>();
        ASSERT_EQ(&engine::Engine::Current(), other.get());

        game.Scenes().LoadNow("Boot");
        // The test drives the boot itself: no SDK start, no second load of the game scenes.
        game.GetModule<engine::PublisherSdk>().SetReadyHandler({});
        game.Scenes().LoadNow("Core");
        game.Scenes().LoadNow("Interface");

        // Has to be read before other is reset below, while the second engine still exists.
        EXPECT_EQ(other->Scenes().ObjectCount(), 0u) << "nothing was made in the process-wide engine";
        engine::di::Container& boot = ContainerOf(game, "Boot");
        engine::di::Container& core = ContainerOf(game, "Core");
        // Addresses are compared, not values, so a second instance with equal contents would fail
        // as well.
        EXPECT_EQ(&core.Resolve<engine::Engine>(), &game);
        EXPECT_EQ(&core.Resolve<engine::SceneManager>(), &game.Scenes());
        EXPECT_EQ(&core.Resolve<engine::Time>(), &game.GetTime());
        EXPECT_EQ(&boot.Resolve<engine::Random>(), &game.GetRandom());
        other.reset(); // the waits of the run below use the process-wide engine: the game's again

        auto& levels = boot.Resolve<Velmora::LevelService>();
        // The load is only started here; the simulated second that follows lets it finish before
        // Level01 is looked up.
        engine::Spawn(levels.LoadLevel(0, 0));
        host.RunFor(1.0);
        ASSERT_NE(game.Scenes().GetSceneByName("Level01"), nullptr);
        EXPECT_EQ(game.Scenes().ActiveScene()->Name(), "Level01");
        EXPECT_EQ(boot.Resolve<Velmora::GameStateService>().CurrentState(), Velmora::GameState::MainMenu);
        // The bound lies a little under the 1.0 s simulated above, so the timer may miss a few
        // frames and still pass.
        EXPECT_GT(boot.Resolve<Velmora::FrameTimer>().ScaledTime, 0.9f) << "the trees ticked on the game's clock";
    }
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error) + log.Sink().Count(engine::LogLevel::Exception), 0u);
    contexts.Reset();
}

// A dependency nobody bound is one failure wherever it is missing: the container refuses it as a
// ResolveError naming the consumer, through the one programmer-error handler, once.
int g_reports = 0;
// The count goes up first because the throwing handler leaves by exception. The counter is a
// global since the handler is installed as a plain function pointer, which can't carry state.
void CountingThrowingHandler(const engine::AssertFailure& failure) {
    ++g_reports;
    engine::ThrowingAssertHandler(failure);
}

// One way to miss a dependency: act provokes it in the container it is given, fragment is the text
// the error must contain, and consumer only labels a failed check.
struct MissingBinding {
    const char* consumer;
    std::function<void(engine::di::Container&)> act;
    std::string fragment;
};

// Two of the actions keep a reference to the engine, so the table must not be used after the host
// that owns it is gone.
std::vector<MissingBinding> MissingBindings(engine::Engine& game) {
    return {
        {"a behaviour",
         [&](engine::di::Container& c) {
             auto& button = game.Scenes().CreateObject("Win").AddComponent<Velmora::GameResultButton>();
             c.InjectObject(button);
         },
         "Cannot resolve Velmora::GameStateService for Velmora::GameResultButton in container 'test': no "
         "binding"},
        {"a system of a tree",
         [](engine::di::Container& c) {
             Velmora::HandleSaveRequestSystem system(Velmora::Contexts::sharedInstance());
             c.Inject(system);
         },
         "Cannot resolve Velmora::IStorageService for Velmora::HandleSaveRequestSystem in container 'test': "
         "no "
         "binding"},
        {"a service's constructor",
         [](engine::di::Container& c) {
             // The timer itself is bound, so the failure comes one level down, when its
             // constructor asks for engine::Time; the message names the timer as the consumer, not
             // the caller of Resolve.
             c.Bind<Velmora::FrameTimer>().AsSingle();
             c.Resolve<Velmora::FrameTimer>();
         },
         "Cannot resolve engine::Time for Velmora::FrameTimer in container 'test': no binding"},
        {"an installer's request",
         [](engine::di::Container& c) {
             Velmora::CoreInstaller installer;
             c.Install(installer);
         },
         "Cannot resolve engine::SceneManager for Velmora::CoreInstaller in container 'test': no binding"},
        {"an installer's unset scene reference",
         [&](engine::di::Container& c) {
             // The component is added by hand and its scene reference is left unset, so the
             // refusal comes while binding and reads "Cannot bind" instead of "Cannot resolve".
             auto& installer =
                 game.Scenes().CreateObject("Events").AddComponent<Velmora::AppEventsInstaller>();
             c.Install(installer);
         },
         "Cannot bind Velmora::IApplicationEventService for Velmora::AppEventsInstaller in container 'test'"},
    };
}

TEST(CompositionTest, AMissingBindingFailsTheSameWayEverywhere) {
    engine::HeadlessHost host(Config());
    engine::Engine& game = host.GetEngine();
    engine::ScopedAssertHandler counting(&CountingThrowingHandler);
    for (const MissingBinding& k : MissingBindings(game)) {
        // A new container for each case keeps the bindings of one from satisfying the next. Its
        // name, 'test', is quoted in each expected message.
        engine::di::Container container(nullptr, "test");
        g_reports = 0;
        try {
            k.act(container);
            // Reached only when the action returns without throwing.
            ADD_FAILURE() << k.consumer << ": resolved";
        } catch (const engine::di::ResolveError& e) {
            EXPECT_NE(std::string(e.what()).find(k.fragment), std::string::npos)
                << k.consumer << ": " << e.what();
        }
        EXPECT_EQ(g_reports, 1) << k.consumer << ": the handler hears of it once";
    }
}

// Outside tests nothing catches it: the default handler reports the failure with its stack and ends
// the process.
TEST(CompositionDeathTest, AMissingBindingAbortsWithTheConsumerAndTheStack) {
    // In this style the child process runs the test again from its start, so it calls Config()
    // itself and gets a data folder under its own process id.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::HeadlessHost host(Config());
    const auto cases = MissingBindings(host.GetEngine());
    for (const MissingBinding& k : cases) {
        // The pattern takes the 20 characters after " for " in the fragment, which is the start of
        // the consumer's name: for the first case "Velmora::GameResultB".
        EXPECT_DEATH(
            {
                engine::di::Container container(nullptr, "test");
                k.act(container);
            },
            "Assertion failed: ResolveError: .*" + k.fragment.substr(k.fragment.find(" for ") + 5, 20) +
                ".*Stack:")
            << k.consumer;
    }
}

} // namespace
