/*
 * Runs a SaveComponentSystem against real contexts and a real storage, and checks what adding,
 * replacing or removing the watched component does to the stored object and to the save request
 * flag. The fixture binds the storage, injects it into the system and then drives it by hand: a
 * test changes the component and calls Run, which executes the system once.
 */
#include "game/meta/storage/SaveComponentSystem.h"

#include <memory>

#include <gtest/gtest.h>

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "StorageTestSupport.h"

namespace Velmora {
namespace {

// Saves the current zone under one key.
class SaveCurrentZoneForTest final : public SaveComponentSystem<MetaEntity, CurrentZoneComponent> {
public:
    explicit SaveCurrentZoneForTest(Contexts& contexts)
        : SaveComponentSystem(contexts, contexts.meta, "vlm.test.zoneObject", MetaComponentsLookup::CurrentZone) {}
};

class SaveComponentSystemTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so _system can be injected although it is
    // declared last. The binding has to exist before Inject asks for it.
    SaveComponentSystemTest() {
        _container.Bind<IStorageService>().FromInstance(_storage);
        _container.Inject(static_cast<SaveComponentSystem<MetaEntity, CurrentZoneComponent>&>(_system));
    }
    void Run() {
        // Lowered first, so a raised flag after Run can only come from this execution and not from
        // an earlier one in the same test.
        _contexts.meta.flagSaveRequest(false);
        static_cast<ecs::IExecuteSystem&>(_system).Execute();
    }

    storagetest::TempFolder _folder;
    std::unique_ptr<PreferencesFile> _file = PreferencesFile::Open(_folder.StoreFile());
    PreferencesStorage _storage{*_file};
    engine::di::Container _container;
    Contexts _contexts;
    SaveCurrentZoneForTest _system{_contexts};
};

TEST_F(SaveComponentSystemTest, AnAddedOrReplacedComponentIsStoredAsACopyAndASaveIsRequested) {
    EXPECT_EQ(_system.GetComponentIDX(), MetaComponentsLookup::CurrentZone);
    _contexts.meta.SetCurrentZone(3, nullptr);
    Run();
    EXPECT_EQ(_storage.GetObject<CurrentZoneComponent>("vlm.test.zoneObject").number, 3);
    EXPECT_TRUE(_contexts.meta.flagSaveRequest());

    _contexts.meta.ReplaceCurrentZone(4, nullptr);
    Run();
    EXPECT_EQ(_storage.GetObject<CurrentZoneComponent>("vlm.test.zoneObject").number, 4);
    EXPECT_TRUE(_contexts.meta.flagSaveRequest());
}

TEST_F(SaveComponentSystemTest, ARemovedComponentForgetsTheKeyAndStillRequestsASave) {
    _contexts.meta.SetCurrentZone(3, nullptr);
    Run();
    _contexts.meta.RemoveCurrentZone();
    Run();
    EXPECT_EQ(_storage.FindObjectValue("vlm.test.zoneObject"), nullptr);
    EXPECT_TRUE(_contexts.meta.flagSaveRequest());
    // The object list is checked in the file's store after Save; with its one key forgotten, it is
    // an empty array.
    _storage.Save();
    EXPECT_EQ(_file->Store().GetString(StorageBase::ObjectsKey), "[]");
}

TEST_F(SaveComponentSystemTest, NothingHappensWithoutAChange) {
    Run();
    EXPECT_FALSE(_contexts.meta.flagSaveRequest());
    EXPECT_EQ(_storage.FindObjectValue("vlm.test.zoneObject"), nullptr);
}

} // namespace
} // namespace Velmora
