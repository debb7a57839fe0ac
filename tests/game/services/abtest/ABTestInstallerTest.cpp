/*
 * Checks what the A/B test installer puts into a dependency container. Install runs a full
 * installation on a headless engine: the installer asks its config map for the configuration in
 * force and binds the map, the configuration and each usable asset in it under the asset's own
 * type. Tests change the map or the stored cohort first and call Install afterwards, because the
 * choice is made during installation. Faulty entries are expected to be logged and skipped,
 * without stopping the rest.
 */
#include "game/services/abtest/ABTestInstaller.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/di/EngineBindings.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/SaveKeys.h"
#include "game/services/abtest/ABTestConsoleCommands.h"
#include "ABTestTestSupport.h"
#include "meta/storage/StorageTestSupport.h"

namespace Velmora {
namespace {

using namespace abtesttest;

// The host needs the folder's path, and the assets at the end are created through the host's
// database, so folder, host and assets must stay declared in this order.
class ABTestInstallerTest : public ::testing::Test {
protected:
    ABTestInstallerTest() {
        RegisterTuningTypes(_types);
        _installer->configMap = Named<ABTestConfigMap>(Assets(), "Map");
        _installer->configMap->defaultConfig = Named<GameConfiguration>(Assets(), "ControlConfig");
        _installer->configMap->defaultConfig->configs = {_ball, _movement, _injected};
        auto variant = Named<ConfigVariant>(Assets(), "B");
        variant->overrides = {_ballB};
        _installer->configMap->variants = {variant};
    }
    // Static because it runs while the members are still being initialised, so it must not depend
    // on the fixture object.
    static engine::EngineConfig Config(const std::filesystem::path& dataFolder) {
        engine::EngineConfig config;
        config.dataRoot = VELMORA_TEST_DATA_DIR;
        config.dataFolder = dataFolder;
        return config;
    }
    engine::AssetDatabase& Assets() { return _host.GetEngine().Assets(); }
    void Install() {
        _container.BeginInstall();
        engine::di::BindEngineServices(_container, _host.GetEngine());
        // InjectedTuning asks for a Greeter in its Init, so the container has to know one for the
        // injection to succeed.
        _container.Bind<Greeter>().AsSingle();
        _installer->InstallBindings(_container);
        _container.FinishInstall();
    }

    storagetest::TempFolder _folder;
    engine::TypeRegistry _types;
    engine::HeadlessHost _host{Config(_folder.Path())};
    engine::di::Container _container;
    std::shared_ptr<ABTestInstaller> _installer = std::make_shared<ABTestInstaller>();
    std::shared_ptr<BallTuning> _ball = Named<BallTuning>(Assets(), "Ball");
    std::shared_ptr<BallTuning> _ballB = Named<BallTuning>(Assets(), "BallB");
    std::shared_ptr<MovementTuning> _movement = Named<MovementTuning>(Assets(), "Movement");
    std::shared_ptr<InjectedTuning> _injected = Named<InjectedTuning>(Assets(), "Injected");
};

TEST_F(ABTestInstallerTest, EveryAssetOfTheChosenConfigurationIsBoundUnderItsOwnType) {
    // Written to the engine's own preferences file, which is where the installer looks, and before
    // Install, since a later change would not alter the bindings.
    PreferencesFile::Of(_host.GetEngine()).Store().SetString(SaveKeys::debugCohort, "B");
    engine::ScopedLogCapture log;
    Install();
    EXPECT_EQ(&_container.Resolve<ABTestConfigMap>(), _installer->configMap.get());
    EXPECT_EQ(_container.Resolve<GameConfiguration>().Name(), "B");
    // Addresses are compared to show that the asset objects themselves are bound. Ball comes from
    // variant B; movement and the injected asset have no override and stay the default's.
    EXPECT_EQ(&_container.Resolve<BallTuning>(), _ballB.get());
    EXPECT_EQ(&_container.Resolve<MovementTuning>(), _movement.get());
    EXPECT_EQ(&_container.Resolve<InjectedTuning>(), _injected.get());
    // Queued for injection with the container's other objects.
    EXPECT_EQ(_injected->greeter, &_container.Resolve<Greeter>());
    EXPECT_NE(_container.TryResolve<ABTestConsoleCommands>(), nullptr);
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ABTestInstallerTest, WithoutACohortTheDefaultConfigurationObjectIsBound) {
    Install();
    // With no variant there is no merged copy, so the bound object is the very one the map holds.
    EXPECT_EQ(&_container.Resolve<GameConfiguration>(), _installer->configMap->defaultConfig.get());
    EXPECT_EQ(&_container.Resolve<BallTuning>(), _ball.get());
}

TEST_F(ABTestInstallerTest, BadEntriesAreReportedAndLeftOutWhileTheRestIsBound) {
    auto unregistered = Named<UnregisteredTuning>(Assets(), "Odd");
    // Five entries, of which two can be bound: the null, the type never registered as a
    // configuration type and the second BallTuning are each refused. Movement comes last to show
    // that the loop carries on after an error.
    _installer->configMap->defaultConfig->configs = {nullptr, _ball, unregistered, _ballB, _movement};
    engine::ScopedLogCapture log;
    Install();
    EXPECT_EQ(&_container.Resolve<BallTuning>(), _ball.get()); // the first of its type
    EXPECT_EQ(&_container.Resolve<MovementTuning>(), _movement.get());
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "GameConfiguration 'ControlConfig', field 'configs[0]': empty entry"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "'Odd' is of type"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "not registered as a configuration asset type"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "'BallB' is a second configuration of type"));
    // Four text checks but three errors: the two before the 'BallB' check look at parts of the one
    // message about 'Odd'.
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 3u);
}

TEST_F(ABTestInstallerTest, AnEmptyMapBindsNothingAndSaysSo) {
    _installer->configMap.reset();
    engine::ScopedLogCapture log;
    Install();
    // Installation still runs to its end without a map; what is missing is the binding, so a later
    // lookup of the configuration finds none.
    EXPECT_FALSE(_container.HasBinding<GameConfiguration>());
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "field 'configMap' is empty"));
}

} // namespace
} // namespace Velmora
