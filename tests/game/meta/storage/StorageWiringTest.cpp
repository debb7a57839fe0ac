// The storage as the booted game composes it: one storage service per container over the one
// preferences file, automatic flushes on pause and quit, the save request in the physics-step tree.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/FixedStepSystems.h"
#include "game/boot/GameApplication.h"
#include "game/meta/storage/AutoSaveSystem.h"
#include "game/shared/storage/IStorageService.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/meta/storage/SaveService.h"
#include "game/meta/storage/SaveSystem.h"
#include "StorageTestSupport.h"

namespace Velmora {
namespace {

// A booted game in its own data folder.
class BootedGame {
public:
    // The second of running time lets the scenes load: tests ask for the Core container right
    // after construction, and ContainerOf throws for a scene that is not loaded.
    explicit BootedGame(const std::filesystem::path& dataFolder) : _host(Config(dataFolder)) {
        StartApplication(_host.GetEngine());
        _host.RunFor(1.0);
    }
    // The shared contexts outlive this object, so entities left in them would leak into the next
    // game booted in the same process. The reset runs before _host is destroyed, since members go
    // after the destructor body.
    ~BootedGame() { Contexts::sharedInstance().Reset(); }

    engine::HeadlessHost& Host() { return _host; }
    engine::Engine& Engine() { return _host.GetEngine(); }
    // Throws with the scene's name when it is not loaded, so the test fails with a readable
    // message instead of dereferencing null.
    engine::di::Container& ContainerOf(const char* scene) {
        engine::Scene* loaded = Engine().Scenes().GetSceneByName(scene);
        if (!loaded) throw std::runtime_error(std::string("scene not loaded: ") + scene);
        return *engine::di::SceneContext::Of(*loaded)->GetContainer();
    }
    engine::di::Container& Boot() { return ContainerOf("Boot"); }
    engine::di::Container& Core() { return ContainerOf("Core"); }
    PreferencesFile& File() { return PreferencesFile::Of(Engine()); }

private:
    // Static because it is called while _host is still being built. The game's data comes from the
    // shared root, while the preferences go to the test's own folder.
    static engine::EngineConfig Config(const std::filesystem::path& dataFolder) {
        engine::EngineConfig config;
        config.dataRoot = VELMORA_DATA_DIR;
        config.dataFolder = dataFolder;
        return config;
    }
    engine::HeadlessHost _host;
};

TEST(StorageWiringTest, EachContainerHasItsOwnStorageOverTheOnePreferencesFile) {
    storagetest::TempFolder folder;
    BootedGame game(folder.Path());
    auto& boot = game.Boot().Resolve<IStorageService>();
    auto& core = game.Core().Resolve<IStorageService>();
    // The services differ by address, while the files resolved below are one and the same object.
    EXPECT_NE(&boot, &core);
    EXPECT_NE(&game.Boot().Resolve<AutoSaveSystem>(), &game.Core().Resolve<AutoSaveSystem>());
    EXPECT_EQ(&game.Boot().Resolve<PreferencesFile>(), &game.File());
    EXPECT_EQ(&game.Core().Resolve<PreferencesFile>(), &game.File());
    EXPECT_EQ(game.File().Store().File(), folder.Path() / engine::PreferencesStore::DefaultFileName);
    EXPECT_TRUE(game.File().Store().IsDurable());
    EXPECT_NE(game.Core().TryResolve<SaveService>(), nullptr);

    // Each value is written through one service and read through the other with no Save between,
    // so both must work on the shared store and keep no separate state.
    core.SetInt("vlm.test.fromCore", 3);
    boot.SetString("vlm.test.fromBoot", "x");
    EXPECT_EQ(boot.GetInt("vlm.test.fromCore"), 3);
    EXPECT_EQ(core.GetString("vlm.test.fromBoot"), "x");
}

TEST(StorageWiringTest, PausingFlushesEachContainersStorageResumingDoesNotQuittingDoes) {
    storagetest::TempFolder folder;
    BootedGame game(folder.Path());
    // Booting may already have flushed, so the checks below count from here.
    const int before = game.File().FlushCount();
    game.Engine().RaiseApplicationPause(true);
    EXPECT_EQ(game.File().FlushCount(), before + 2); // the boot container's and the game scene's
    game.Engine().RaiseApplicationPause(false);
    EXPECT_EQ(game.File().FlushCount(), before + 2);
    game.Host().Quit();
    // Quitting adds one flush per container again: two from the pause and two from the quit make
    // four.
    EXPECT_EQ(game.File().FlushCount(), before + 4);
}

TEST(StorageWiringTest, SaveRequestsOfOneStepAreFlushedOnceByThePhysicsStepTree) {
    storagetest::TempFolder folder;
    BootedGame game(folder.Path());
    auto& meta = Contexts::sharedInstance().meta;
    game.Host().RunFor(0.1);
    // Taken after a short run so that flushes left over from booting are already counted. The
    // equal count after a second run shows the menu is quiet, so the extra flush below can only
    // come from the request.
    const int quiet = game.File().FlushCount();
    game.Host().RunFor(0.1);
    ASSERT_EQ(game.File().FlushCount(), quiet) << "something else flushes in the main menu";

    meta.flagSaveRequest(true);
    meta.flagSaveRequest(true);
    game.Host().RunFor(0.1); // five physics steps
    // One flush over several steps also shows that the flag is cleared by the step that serves it;
    // a flag left up would be served again in the next step.
    EXPECT_EQ(game.File().FlushCount(), quiet + 1);
    EXPECT_FALSE(meta.flagSaveRequest());
}

TEST(StorageWiringTest, TheSaveSystemRunsRightBeforeTheInputCleanup) {
    storagetest::TempFolder folder;
    BootedGame game(folder.Path());
    const auto& members = game.Core().Resolve<FixedStepSystems>().Members();
    // The members are held through a base pointer, so the save system is found by its actual type.
    auto save = std::find_if(members.begin(), members.end(),
                             [](const auto& member) { return dynamic_cast<SaveSystem*>(member.get()) != nullptr; });
    ASSERT_NE(save, members.end());
    EXPECT_EQ(dynamic_cast<SaveSystem&>(**save).Name(), "Save System");
    // Being last in the list would also be wrong, and the next line would then dereference the end
    // iterator.
    ASSERT_NE(save + 1, members.end());
    EXPECT_NE(dynamic_cast<InputCleanupSystems*>((save + 1)->get()), nullptr);
}

TEST(StorageWiringTest, FlushedProgressSurvivesARestartOfTheGameAndUnflushedProgressDoesNot) {
    storagetest::TempFolder folder;
    // The block runs in a child process, so the game booted there shares only the folder on disk
    // with the one booted below. Ending with _Exit skips the destructors, so neither the game nor
    // the folder is cleaned up by the child.
    EXPECT_EXIT(
        {
            BootedGame game(folder.Path());
            auto& core = game.Core().Resolve<IStorageService>();
            core.SetInt("vlm.test.progress", 5);
            core.SetStringList("vlm.test.list", {"a"});
            game.Engine().RaiseApplicationPause(true); // going to the background flushes
            core.SetInt("vlm.test.progress", 6);
            core.SetBool("vlm.test.unflushed", true);
            std::_Exit(0); // the process dies without closing anything
        },
        ::testing::ExitedWithCode(0), "");

    // Starts before the game boots, so that errors logged while the store is opened are captured
    // too.
    engine::ScopedLogCapture log;
    BootedGame game(folder.Path());
    auto& boot = game.Boot().Resolve<IStorageService>();
    // 5 was stored before the pause flushed and 6 after it, so 5 is what remains. The unflushed
    // key was first written after the pause and must be absent altogether.
    EXPECT_EQ(boot.GetInt("vlm.test.progress"), 5);
    EXPECT_EQ(boot.GetStringList("vlm.test.list"), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(boot.HasKey("vlm.test.unflushed"));
    EXPECT_FALSE(log.Sink().Contains(engine::LogLevel::Error, "Preferences store"));
}

} // namespace
} // namespace Velmora
