// Any bytes as the preferences database file, opened through the game's store: the store opens
// (durable, or moving a bad file aside for a fresh one), every getter reads every stored key without
// crashing, and a value written and flushed afterwards is there when the store opens again.

#include <set>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "FuzzSupport.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "game/shared/storage/SaveKeys.h"

using namespace Velmora;

namespace {

// The keys the file holds, read without changing it (an immutable, read-only connection), and the
// keys the game reads at boot; the getters then meet whatever values the bytes hold.
std::set<std::string> KeysOf(const std::filesystem::path& file) {
    std::set<std::string> keys = {SaveKeys::level,          SaveKeys::zone,        SaveKeys::currentSkin,
                                  SaveKeys::languageCurrent, SaveKeys::objects,     SaveKeys::tutorialDragToMove,
                                  SaveKeys::hapticFeedback,  SaveKeys::debugCohort, SaveKeys::startingGameSate};
    sqlite3* db = nullptr;
    const std::string uri = "file:" + file.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "select key from preferences limit 64", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                if (const auto* text = sqlite3_column_text(statement, 0))
                    keys.emplace(reinterpret_cast<const char*>(text),
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return keys;
}

void ReadEveryKind(const PreferencesStorage& storage, const std::string& key) {
    (void)storage.HasKey(key);
    (void)storage.GetBool(key, false);
    (void)storage.GetInt(key, -1);
    (void)storage.GetIntInRange(key, 0, 10, 5);
    (void)storage.GetFloat(key, 0.5f);
    (void)storage.GetString(key, "default");
    (void)storage.GetStringList(key);
    // Documented: a text that is no decimal 64-bit integer makes these two throw.
    try {
        (void)storage.GetLong(key, 0);
        (void)storage.GetDate(key);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch("preferences");
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    const auto folder = scratch.Dir() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / engine::PreferencesStore::DefaultFileName;
    fuzz::WriteFile(file, data, size);
    const auto keys = KeysOf(file);

    bool flushed = false;
    {
        auto prefs = PreferencesFile::Open(file);
        // A bad file is moved aside, never kept in the way.
        if (!prefs->Store().IsDurable()) fuzz::Broken("the store opened session-only");
        PreferencesStorage storage(*prefs);
        for (const auto& key : keys) ReadEveryKind(storage, key);
        storage.SetInt("vlm.fuzz.written", 7);
        flushed = prefs->Flush();
    }
    if (!flushed) fuzz::Broken("the flush failed");
    auto again = PreferencesFile::Open(file);
    if (!again->Store().IsDurable()) fuzz::Broken("the store opened session-only the second time");
    if (again->Store().GetInt("vlm.fuzz.written", 0) != 7) fuzz::Broken("the flushed value is gone");
    return 0;
}
