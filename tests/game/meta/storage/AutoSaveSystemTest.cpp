/*
 * Raises pause and quit events by hand and counts the resulting flushes, so AutoSaveSystem is
 * tested without an engine. The fixture holds a real preferences file in a temporary folder, a
 * storage over it and a fake event source. Each test builds the system itself, because its
 * subscriptions last only as long as the object.
 */
#include "game/meta/storage/AutoSaveSystem.h"

#include <memory>

#include <gtest/gtest.h>

#include "game/shared/storage/PreferencesStorage.h"
#include "StorageTestSupport.h"

namespace Velmora {
namespace {

class FakeApplicationEvents final : public IApplicationEventService {
public:
    BetterEvent<>& ApplicationQuit() override { return _quit; }
    BetterEvent<bool>& ApplicationPause() override { return _pause; }

private:
    BetterEvent<> _quit;
    BetterEvent<bool> _pause;
};

class AutoSaveSystemTest : public ::testing::Test {
protected:
    storagetest::TempFolder _folder;
    std::unique_ptr<PreferencesFile> _file = PreferencesFile::Open(_folder.StoreFile());
    // Dereferences _file, which in turn needs _folder, so these members must stay declared in this
    // order.
    PreferencesStorage _storage{*_file};
    FakeApplicationEvents _events;
};

TEST_F(AutoSaveSystemTest, PausingFlushesAndResumingDoesNot) {
    AutoSaveSystem autoSave(_events, _storage);
    _events.ApplicationPause().Invoke(true);
    EXPECT_EQ(_file->FlushCount(), 1);
    _events.ApplicationPause().Invoke(false);
    EXPECT_EQ(_file->FlushCount(), 1);
    _events.ApplicationPause().Invoke(true);
    EXPECT_EQ(_file->FlushCount(), 2);
}

TEST_F(AutoSaveSystemTest, QuittingFlushes) {
    AutoSaveSystem autoSave(_events, _storage);
    _storage.SetInt("vlm.zone", 2);
    _events.ApplicationQuit().Invoke();
    EXPECT_EQ(_file->FlushCount(), 1);
    _file->Store().Close(); // as if the process ended: only flushed values remain
    auto reopened = PreferencesFile::Open(_folder.StoreFile());
    EXPECT_EQ(reopened->Store().GetInt("vlm.zone"), 2);
}

TEST_F(AutoSaveSystemTest, AGoneSystemNoLongerListens) {
    {
        AutoSaveSystem autoSave(_events, _storage);
        EXPECT_EQ(_events.ApplicationQuit().Count(), 1u);
        EXPECT_EQ(_events.ApplicationPause().Count(), 1u);
    }
    // Leaving the block destroyed the system. A handler left behind would make the Invoke below
    // call into a dead object.
    EXPECT_EQ(_events.ApplicationQuit().Count(), 0u);
    EXPECT_EQ(_events.ApplicationPause().Count(), 0u);
    _events.ApplicationPause().Invoke(true);
    EXPECT_EQ(_file->FlushCount(), 0);
}

} // namespace
} // namespace Velmora
