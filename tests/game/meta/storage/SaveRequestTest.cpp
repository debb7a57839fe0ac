/*
 * Drives SaveSystem step by step and checks that a raised save request leads to one flush and is
 * then cleared. The fixture binds contexts, file and storage in a container, and the tests raise
 * the flag and call Step. The last test stands apart and checks only the entities SaveService
 * creates.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "game/meta/storage/SaveService.h"
#include "game/meta/storage/SaveSystem.h"
#include "StorageTestSupport.h"

namespace Velmora {
namespace {

class SaveRequestTest : public ::testing::Test {
protected:
    SaveRequestTest() {
        _container.Bind<Contexts>().FromInstance(_contexts);
        _container.Bind<PreferencesFile>().FromInstance(*_file);
        _container.Bind<IStorageService>().To<PreferencesStorage>().AsSingle();
        // Injection needs the bindings above, and Initialize comes after it so that the system
        // starts with its dependencies in place.
        _saveSystem.IncjectSelfAndChildren(_container);
        _saveSystem.Initialize();
    }
    // One physics step of the save feature.
    void Step() {
        _saveSystem.Execute();
        _saveSystem.Cleanup();
    }

    storagetest::TempFolder _folder;
    std::unique_ptr<PreferencesFile> _file = PreferencesFile::Open(_folder.StoreFile());
    Contexts _contexts;
    engine::di::Container _container;
    SaveSystem _saveSystem{_contexts};
};

TEST_F(SaveRequestTest, SeveralRequestsInOneStepFlushOnceAndClearTheFlag) {
    _contexts.meta.flagSaveRequest(true);
    _contexts.meta.flagSaveRequest(true);
    _contexts.meta.flagSaveRequest(false); // cleared and raised again: two flag entities were made
    _contexts.meta.flagSaveRequest(true);
    Step();
    EXPECT_EQ(_file->FlushCount(), 1);
    EXPECT_FALSE(_contexts.meta.flagSaveRequest());
    // With no new request this step must leave the count at 1, which shows the first step used up
    // the request.
    Step();
    EXPECT_EQ(_file->FlushCount(), 1);
}

TEST_F(SaveRequestTest, ARequestRaisedAfterTheStepsSaveIsHandledInTheNextStep) {
    Step();
    EXPECT_EQ(_file->FlushCount(), 0);
    _contexts.meta.flagSaveRequest(true);
    EXPECT_EQ(_file->FlushCount(), 0); // nothing is flushed outside the step
    Step();
    EXPECT_EQ(_file->FlushCount(), 1);
    _contexts.meta.flagSaveRequest(true);
    Step();
    EXPECT_EQ(_file->FlushCount(), 2);
}

TEST_F(SaveRequestTest, AFlushMakesTheValuesWrittenSoFarDurable) {
    auto& storage = _container.Resolve<IStorageService>();
    storage.SetInt("vlm.level", 3);
    _contexts.meta.flagSaveRequest(true);
    Step();
    storage.SetInt("vlm.level", 4); // not flushed
    // Destroys the file object the container was given, so `storage` must not be used from here
    // on. The reopened file gives 3, the value at the flush, and not the later 4.
    _file.reset();
    auto reopened = PreferencesFile::Open(_folder.StoreFile());
    EXPECT_EQ(reopened->Store().GetInt("vlm.level"), 3);
}

TEST(SaveServiceTest, SetCloudSaveCompleteMarksANewMetaEntity) {
    Contexts contexts;
    SaveService service(contexts);
    service.SetCloudSaveComplete();
    service.SetCloudSaveComplete();
    // Two calls give a count of 2, so the second call adds an entity of its own and does not reuse
    // the first.
    EXPECT_EQ(contexts.meta.GetGroup(MetaMatcher::CloudSaveSyncCompleted()).Count(), 2u);
}

} // namespace
} // namespace Velmora
