/*
 * Exercises the console commands that pick, show, clear and list A/B test groups, and the one that
 * restarts the game. The commands work through the config map, which keeps the picked cohort in
 * the preferences store, so the tests look at the store, the map and the log after each command.
 * The restart test runs a real headless engine on two scenes and checks that a cohort picked
 * before the restart decides what the reloaded scene's container holds.
 */
#include "game/services/abtest/ABTestConsoleCommands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecsgen/Contexts.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/GameApplication.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/SaveKeys.h"
#include "ABTestTestSupport.h"
#include "meta/storage/StorageTestSupport.h"

namespace Velmora {
namespace {

using namespace abtesttest;

// The commands are constructed with the map before the constructor body fills it, since member
// initialisers run first. They must therefore read the variants when a command is called and not
// keep a list from construction.
class ABTestConsoleCommandsTest : public ::testing::Test {
protected:
    ABTestConsoleCommandsTest() {
        _map->defaultConfig = Named<GameConfiguration>(_assets, "ControlConfig");
        _map->variants = {Named<ConfigVariant>(_assets, "A"), Named<ConfigVariant>(_assets, "B")};
        _map->UsePreferences(&_store);
    }

    storagetest::TempFolder _folder;
    engine::PreferencesStore _store{_folder.StoreFile()};
    engine::TypeRegistry _types;
    engine::AssetDatabase _assets{VELMORA_TEST_DATA_DIR, _types};
    std::shared_ptr<ABTestConfigMap> _map = Named<ABTestConfigMap>(_assets, "Map");
    engine::HeadlessHost _host;
    ABTestConsoleCommands _commands{*_map, _host.GetEngine().Scenes(), _host.GetEngine().GetModule<engine::DevConsole>()};
};

TEST_F(ABTestConsoleCommandsTest, PickStoresTheCohortAndShowsIt) {
    engine::ScopedLogCapture log;
    _commands.PickABTestGroup("B");
    EXPECT_EQ(_store.GetString(SaveKeys::debugCohort), "B");
    EXPECT_EQ(_map->CurrentVariant(), _map->variants[1]);
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(log.Sink().Entries().empty());
    EXPECT_EQ(log.Sink().Entries().back().message, "B");
    _commands.ShowABTestGroup();
    EXPECT_EQ(log.Sink().Entries().back().message, "B");
}

TEST_F(ABTestConsoleCommandsTest, ClearDeletesTheStoredCohort) {
    _commands.PickABTestGroup("A");
    _commands.ClearABTestGroup();
    // Clearing removes the key itself and does not just store an empty name.
    EXPECT_FALSE(_store.HasKey(SaveKeys::debugCohort));
    EXPECT_EQ(_map->CurrentVariant(), nullptr);
}

TEST_F(ABTestConsoleCommandsTest, GroupNamesAreTheVariantsThenTheDefault) {
    EXPECT_EQ(_commands.GroupNames(), (std::vector<std::string>{"A", "B", "ControlConfig"}));
}

// RestartGame over two small scenes: the first has a context with an A/B test installer whose map
// has the variant "VariantB" (tests/data/assets/abtest).
TEST(ABTestRestartTest, RestartUnloadsEverySceneResetsTheContextsAndLoadsTheFirstSceneAgain) {
    RegisterGameTypesOnce();
    // Types have to be known before the scenes and their assets are loaded. The helper returns
    // early if an earlier test in this process has already registered them.
    RegisterTuningTypes(engine::TypeRegistry::Global());
    storagetest::TempFolder folder;
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR;
    config.dataFolder = folder.Path();
    // Declared outside the block below so that it outlives the host: errors logged while the
    // engine shuts down are counted as well.
    engine::ScopedLogCapture log;
    {
        engine::HeadlessHost host(config);
        auto& engine = host.GetEngine();
        engine::di::EnableSceneContexts(engine);
        engine.Scenes().LoadNow("ABTestRestartFirst");
        engine.Scenes().LoadNow("ABTestRestartSecond");
        auto* context = engine::di::SceneContext::Of(*engine.Scenes().GetSceneByName("ABTestRestartFirst"));
        ASSERT_NE(context, nullptr);
        auto& container = *context->GetContainer();
        EXPECT_EQ(container.Resolve<GameConfiguration>().Name(), "ABTestControl");
        // A marker for the reset: the count is one before the restart and must be zero after it.
        Contexts::sharedInstance().meta.CreateEntity();
        ASSERT_EQ(Contexts::sharedInstance().meta.Count(), 1);

        auto& commands = container.Resolve<ABTestConsoleCommands>();
        commands.PickABTestGroup("ABTestVariantB");
        commands.RestartGame();
        // The restart is carried out while the host runs. It unloads the scene that owns container
        // and commands, so neither reference may be used after this line; the checks below fetch
        // the new context instead.
        host.RunFor(0.5);

        std::vector<std::string> names;
        for (engine::Scene* scene : engine.Scenes().LoadedScenes()) names.push_back(scene->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"ABTestRestartFirst"}));
        EXPECT_EQ(Contexts::sharedInstance().meta.Count(), 0);
        auto* fresh = engine::di::SceneContext::Of(*engine.Scenes().GetSceneByName("ABTestRestartFirst"));
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->GetContainer()->Resolve<GameConfiguration>().Name(), "ABTestVariantB");
        // Compares addresses: the container hands out the variant's own movement asset, the same
        // object the asset database returns, and not a copy.
        EXPECT_EQ(&fresh->GetContainer()->Resolve<MovementTuning>(),
                  engine.Assets().Load<MovementTuning>("ABTestMovementB").get());
    }
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error) + log.Sink().Count(engine::LogLevel::Exception), 0u);
    // The contexts are shared by the whole process, so they are emptied for the tests that follow.
    Contexts::sharedInstance().Reset();
}

} // namespace
} // namespace Velmora
