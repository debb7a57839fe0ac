// A store that cannot keep progress never passes a save for a success: every way a store can be
// unwritable makes the flush fail, the Save event say durable:false, and the player is told once.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "game/shared/storage/SaveKeys.h"
#include "StorageTestSupport.h"
#include "support/UnwritableStore.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* Told = "progress cannot be saved";

struct Case {
    const char* name;
    // Makes the store unwritable before it is opened (mode bits, a read-only disk, a bad path).
    std::function<void(const fs::path& folder, const fs::path& file, storefault::FaultyDisk& disk)> beforeOpen;
    // Makes it fail while the game runs.
    std::function<void(IStorageService& storage, storefault::FaultyDisk& disk)> whilePlaying;
    // Session-only from the start: the player is told at once, before any save.
    const char* expected = "saves=[false,false] canSave=false/false told=1 stopped=0";
    const char* fileName = "preferences.db"; // the store's path inside the folder
};

// What the game saw: the result of each flush as the Save event carries it, the service's flag, how
// often the player was told, and how many SavingStopped notifications came.
std::string PlayAndSave(const fs::path& file, const Case& c, storefault::FaultyDisk& disk) {
    engine::ScopedLogCapture log;
    auto prefs = PreferencesFile::Open(file);
    PreferencesStorage storage(*prefs);
    PreferencesStorage sceneStorage(*prefs); // the game scene's instance, over the same file
    std::vector<bool> saves;
    int stopped = 0;
    const Callback<bool> onSave([&](bool durable) { saves.push_back(durable); });
    const Callback<> onStopped([&] { ++stopped; });
    prefs->Flushed().Add(onSave);
    storage.SavingStopped().Add(onStopped);

    storage.SetInt(SaveKeys::level, 3);
    if (c.whilePlaying) c.whilePlaying(storage, disk);
    storage.Save();
    sceneStorage.SetInt(SaveKeys::level, 4);
    sceneStorage.SaveImmiediate();
    prefs->Flushed().Remove(onSave);
    storage.SavingStopped().Remove(onStopped);

    std::size_t told = 0;
    for (const auto& entry : log.Sink().Entries())
        if (entry.message.find(Told) != std::string::npos) told += entry.level == engine::LogLevel::Warning ? 1 : 100;
    return fmt::format("saves={} canSave={}/{} told={} stopped={}", nlohmann::json(saves).dump(), storage.CanSave(),
                       sceneStorage.CanSave(), told, stopped);
}

TEST(UnsavableStoreTest, EveryUnwritableStoreSavesAsNotDurableAndTellsThePlayerOnce) {
    const Case cases[] = {
        {"a 0444 file", [](const fs::path&, const fs::path& file, auto&) { chmod(file.c_str(), 0444); }, nullptr},
        {"a read-only folder", [](const fs::path& folder, const fs::path&, auto&) { chmod(folder.c_str(), 0555); },
         nullptr},
        {"a read-only file system",
         [](const fs::path&, const fs::path&, storefault::FaultyDisk& disk) { disk.readOnlyDatabases = true; },
         nullptr},
        {"a folder that is a file", nullptr, nullptr, "saves=[false,false] canSave=false/false told=1 stopped=0",
         "not-a-folder/preferences.db"},
        {"the disk fills up while playing", nullptr,
         [](IStorageService&, storefault::FaultyDisk& disk) { disk.failWrites = true; },
         "saves=[false,false] canSave=false/false told=1 stopped=1"},
        // The failed write is gone although the commit after it succeeds: the second instance's save of
        // its own value is not durable either while the lost value is not written again.
        {"one write fails while playing", nullptr,
         [](IStorageService& storage, storefault::FaultyDisk& disk) {
             disk.failWrites = true;
             storage.SetString("vlm.large", std::string(8 << 20, 'x'));
             disk.failWrites = false;
         },
         "saves=[false,false] canSave=false/false told=1 stopped=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storagetest::TempFolder folder;
        std::ofstream(folder.Path() / "not-a-folder") << "a file";
        const fs::path file = folder.Path() / c.fileName;
        if (c.fileName == std::string("preferences.db")) {
            auto previous = PreferencesFile::Open(file);
            previous->Store().SetInt(SaveKeys::level, 2);
            ASSERT_TRUE(previous->Flush());
        }
        // The unprivileged child must be able to use the folder as its owner would.
        chmod(folder.Path().c_str(), 0755);
        if (storefault::IsRoot()) {
            for (const auto& entry : fs::directory_iterator(folder.Path()))
                ASSERT_EQ(chown(entry.path().c_str(), storefault::UnprivilegedId, storefault::UnprivilegedId), 0);
            ASSERT_EQ(chown(folder.Path().c_str(), storefault::UnprivilegedId, storefault::UnprivilegedId), 0);
        }

        const std::string outcome = storefault::RunUnprivileged([&] {
            storefault::FaultyDisk disk;
            if (c.beforeOpen) c.beforeOpen(folder.Path(), file, disk);
            return PlayAndSave(file, c, disk);
        });
        EXPECT_EQ(outcome, c.expected);
        chmod(folder.Path().c_str(), 0755);
    }
}

TEST(UnsavableStoreTest, AHealthyStoreSavesDurablyAndSaysNothing) {
    storagetest::TempFolder folder;
    storefault::FaultyDisk disk;
    EXPECT_EQ(PlayAndSave(folder.StoreFile(), Case{"healthy", nullptr, nullptr, ""}, disk),
              "saves=[true,true] canSave=true/true told=0 stopped=0");
}

// The game itself, headless, with a data folder it cannot create: the event file's Save says
// durable:false, the log says so once, and the game's own dialog tells the player once (in the menu,
// where the store's trouble shows from the start).
TEST(UnsavableStoreTest, TheGameRecordsItsSavesAsNotDurable) {
    storagetest::TempFolder folder;
    std::ofstream(folder.Path() / "not-a-folder") << "a file";
    std::ofstream(folder.Path() / "script.json") << "[]";
    const fs::path events = folder.Path() / "events.jsonl";
    const fs::path output = folder.Path() / "output.txt";
    const std::string command =
        fmt::format("'{}' --headless --seconds 3 --data-dir '{}' --seed 7 --input '{}' --events '{}' >'{}' 2>&1",
                    VELMORA_BINARY, (folder.Path() / "not-a-folder" / "data").string(),
                    (folder.Path() / "script.json").string(), events.string(), output.string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;

    std::vector<nlohmann::json> saves;
    int dialogs = 0;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "Save") saves.push_back(event);
        if (event["event"] == "Modal" && event["phase"] == "opened") {
            EXPECT_EQ(event["title"], "SAVING_STOPPED") << event.dump();
            ++dialogs;
        }
    }
    int told = 0;
    std::ifstream said(output);
    for (std::string line; std::getline(said, line);)
        if (line.find(Told) != std::string::npos) ++told;
    ASSERT_FALSE(saves.empty()) << "the game quits with a save";
    for (const auto& save : saves) EXPECT_EQ(save["durable"], false) << save.dump();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(dialogs, 1);
}

} // namespace
} // namespace Velmora
