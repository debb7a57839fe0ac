/*
 * Exercises a typed key-value store kept in an SQLite file: what reads give back, what a flush
 * makes durable, how damaged files are recovered and what happens when the file cannot be used.
 * Many tests write through one store, end it, and open another on the same path, because the
 * second can know just what reached the file. The fixture gives each test its own folder, and the
 * helpers plant or alter files there without going through the store. Where messages matter, the
 * log capture is created before the store, so that what opening logs is caught too.
 */
#include "engine/prefs/PreferencesStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "support/UnwritableStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string rather
// than a failure, so two missing files would compare equal; callers that compare journals check
// first that there is something in them.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. Empty input still creates the file, with length zero, which the
// fresh-store test uses for its "empty file" case.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a file with SQLite directly, to build files the store did not write.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this helper, not the test that called it; the test is marked failed
    // but runs on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs the semicolon-separated statements in order and stops at the first that
    // fails, so a single call can build a whole file.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // The message was allocated by SQLite and has to go back through its own free function, which
    // accepts null when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

// All fragments must occur in one and the same Error entry, in whatever order; a path in one entry
// and the reason in another do not count as a match.
bool LoggedErrorWith(MemoryLogSink& sink, const std::vector<std::string>& fragments) {
    return std::any_of(sink.Entries().begin(), sink.Entries().end(), [&](const MemoryLogSink::Entry& e) {
        return e.level == LogLevel::Error &&
               std::all_of(fragments.begin(), fragments.end(),
                           [&](const std::string& f) { return e.message.find(f) != std::string::npos; });
    });
}

// Leaves a closed store of 400 rows with roughly 50 bytes of key and value each, about 20 KB. That
// spreads the data over several pages of SQLite's default size, so cutting the file in half
// removes real content. The flush is needed because closing alone would discard the rows.
void WriteStoreWithManyKeys(const fs::path& file) {
    PreferencesStore store(file);
    for (int i = 0; i < 400; ++i)
        store.SetString("vlm.key" + std::to_string(i), std::string(40, 'x'));
    store.Flush();
}

// Each test gets an empty folder that is removed afterwards, so journals and moved-aside copies
// found there can come from that test alone.
class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together keep tests that run at the same time in
        // several processes out of each other's folder.
        _folder = fs::temp_directory_path() /
                  ("velmora-prefs-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        // A run that was killed may have left a folder of the same name behind, since process ids
        // are reused.
        fs::remove_all(_folder);
        // The name of a parameterised test contains a slash, as in ".../Garbage", so the path can
        // be one level deeper than it looks; create_directories makes both levels.
        fs::create_directories(_folder);
        _file = _folder / "prefs.db";
    }
    void TearDown() override { fs::remove_all(_folder); }

    // The files moved aside next to the store (journals excluded), oldest name first.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> result;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 tests for a prefix. Leaving out "-wal" makes a store that was
            // moved together with its journal count once.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && !name.ends_with("-wal"))
                result.push_back(entry.path());
        }
        // A directory is listed in no particular order, so the names are sorted to give callers a
        // stable result.
        std::sort(result.begin(), result.end());
        return result;
    }

    fs::path _folder;
    fs::path _file;
};

TEST_F(PreferencesStoreTest, EveryKindRoundTripsBeforeAndAfterReopening) {
    // The length is passed because the literal alone would end at the NUL and give just "a".
    const std::string withNul("a\0b", 3);
    const auto write = [&](PreferencesStore& store) {
        store.SetInt("int", -123456);
        store.SetInt64("int64.max", std::numeric_limits<std::int64_t>::max());
        store.SetInt64("int64.min", std::numeric_limits<std::int64_t>::min());
        store.SetFloat("float", 0.1f);
        // Infinity is an accepted value, unlike NaN, which a later test shows being refused.
        store.SetFloat("float.inf", -std::numeric_limits<float>::infinity());
        store.SetString("text", "Grüße, 世界");
        store.SetString("text.empty", "");
        store.SetString("text.nul", withNul);
        store.SetInt("", 5); // the empty key is a key like any other
    };
    const auto check = [&](const PreferencesStore& store) {
        EXPECT_EQ(store.GetInt("int"), -123456);
        // An int can also be read through the wider getter; the other direction works just when
        // the value fits.
        EXPECT_EQ(store.GetInt64("int"), -123456);
        EXPECT_EQ(store.GetInt64("int64.max"), std::numeric_limits<std::int64_t>::max());
        EXPECT_EQ(store.GetInt64("int64.min"), std::numeric_limits<std::int64_t>::min());
        EXPECT_EQ(store.GetFloat("float"), 0.1f); // exact, not merely close
        EXPECT_EQ(store.GetFloat("float.inf"), -std::numeric_limits<float>::infinity());
        EXPECT_EQ(store.GetString("text"), "Grüße, 世界");
        EXPECT_TRUE(store.HasKey("text.empty"));
        EXPECT_EQ(store.GetString("text.empty", "default"), "");
        EXPECT_EQ(store.GetString("text.nul"), withNul);
        EXPECT_EQ(store.GetInt(""), 5);
    };
    {
        PreferencesStore store(_file);
        ASSERT_TRUE(store.IsDurable());
        write(store);
        check(store); // visible at once, before any flush
        EXPECT_TRUE(store.Flush());
    }
    // The first store is gone by now, so the same checks are answered from the file and no longer
    // from its memory.
    PreferencesStore reopened(_file);
    check(reopened);
}

TEST_F(PreferencesStoreTest, GettersReturnTheirDefaultForAbsentKeysAndOtherKinds) {
    PreferencesStore store(_file);
    store.SetInt("int", 7);
    store.SetInt64("big", std::int64_t{1} << 40);
    store.SetFloat("float", 1.5f);
    // Text that looks like a number: a getter that converted would return 12 here, where the table
    // below expects the default.
    store.SetString("text", "12");

    struct Case {
        const char* key;
        int asInt;
        std::int64_t asInt64;
        float asFloat;
        const char* asString;
    };
    // -1 / -1.0 / "-" are the defaults passed below; no kind is converted into another.
    const Case cases[] = {
        {"absent", -1, -1, -1.0f, "-"},
        {"int", 7, 7, -1.0f, "-"},
        {"big", -1, std::int64_t{1} << 40, -1.0f, "-"}, // does not fit in an int
        {"float", -1, -1, 1.5f, "-"},
        {"text", -1, -1, -1.0f, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetInt64(c.key, -1), c.asInt64);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "-"), c.asString);
    }
    // With no default passed, an absent key reads as 0, 0.0f or the empty string.
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
}

TEST_F(PreferencesStoreTest, SettingAnotherKindReplacesTheValue) {
    PreferencesStore store(_file);
    store.SetInt("key", 3);
    store.SetString("key", "three");
    // A key holds one value across all kinds. The string took the place of the 3, so the int
    // getter falls back to -1 instead of finding the old number.
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "three");
    store.SetFloat("key", 3.0f);
    EXPECT_EQ(store.GetString("key", "-"), "-");
    EXPECT_EQ(store.GetFloat("key"), 3.0f);
}

TEST_F(PreferencesStoreTest, NanIsRefusedAndTheOldValueKept) {
    ScopedLogCapture capture;
    PreferencesStore store(_file);
    store.SetFloat("speed", 2.0f);
    // SQLite turns a bound NaN into NULL, so it could not come back as the float it was; the store
    // has to refuse it before it gets that far.
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("speed"), 2.0f);
    EXPECT_TRUE(LoggedErrorWith(capture.Sink(), {"NaN", "speed"}));
}

TEST_F(PreferencesStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    {
        PreferencesStore store(_file);
        store.SetInt("a", 1);
        store.SetString("b", "2");
        store.SetFloat("c", 3.0f);
        EXPECT_TRUE(store.HasKey("a"));
        // Keys are case-sensitive.
        EXPECT_FALSE(store.HasKey("A"));

        store.DeleteKey("a");
        // Deleting a key that does not exist is allowed and must not disturb the others.
        store.DeleteKey("never.written");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", -1), -1);
        EXPECT_TRUE(store.HasKey("b"));
        // Commits the deletion of "a" along with "b" and "c". What follows stays pending, so the
        // next store should see exactly this state.
        store.Flush();

        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
        // Not flushed: the deletion is undone when the store closes.
    }
    {
        PreferencesStore store(_file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetString("b"), "2");
        EXPECT_EQ(store.GetFloat("c"), 3.0f);
        // The same deletion again, this time followed by a flush, so the last store finds nothing.
        store.DeleteAll();
        store.Flush();
    }
    PreferencesStore store(_file);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PreferencesStoreTest, DeletingAPrefixTakesExactlyTheKeysThatBeginWithItAndIsDurableOnFlush) {
    // The keys share the prefix "z_1_", from the bare prefix itself to one with punctuation after
    // it.
    const std::vector<std::string> gone = {"z_1_a", "z_1_", "z_1_(2.000, -1.500)"};
    // Near misses. In an SQL LIKE pattern "_" stands for any character and letter case is ignored,
    // so 'z_1_%' would also take "z_12_a" and "Z_1_a". "z_0_a" and "z_1\xff" sort just outside the
    // prefix on either side and would show a wrong bound if the keys were picked by range.
    const std::vector<std::string> kept = {"z_12_a", "z_1", "z_2_a", "Z_1_a", "y_1_a", "z_0_a", "z_1\xff"};
    {
        PreferencesStore store(_file);
        for (const auto& key : gone) store.SetInt(key, 1);
        for (const auto& key : kept) store.SetInt(key, 2);
        store.Flush();
        EXPECT_EQ(store.GetInt("z_1_a"), 1); // read once: now answered from memory
        store.DeleteKeysWithPrefix("z_1_");
        // Each key begins with the empty string, so taken literally this call would wipe the
        // store; the loop over the kept keys shows that it does not.
        store.DeleteKeysWithPrefix(""); // deletes nothing
        // "z_1_a" was read just before the deletion, so a deletion that changed the table but not
        // the remembered value would be noticed here.
        for (const auto& key : gone) EXPECT_FALSE(store.HasKey(key)) << key;
        for (const auto& key : kept) EXPECT_EQ(store.GetInt(key), 2) << key;
        // Not flushed: closing takes the deletion back.
    }
    {
        PreferencesStore store(_file);
        for (const auto& key : gone) EXPECT_TRUE(store.HasKey(key)) << key;
        store.DeleteKeysWithPrefix("z_1_");
        // The deletion covers the keys present when it is called, not those written later, even
        // though both go out in the same flush.
        store.SetInt("z_1_b", 3); // written again after the deletion
        EXPECT_TRUE(store.Flush());
    }
    PreferencesStore store(_file);
    for (const auto& key : gone) EXPECT_FALSE(store.HasKey(key)) << key;
    for (const auto& key : kept) EXPECT_EQ(store.GetInt(key), 2) << key;
    EXPECT_EQ(store.GetInt("z_1_b"), 3);
}

TEST_F(PreferencesStoreTest, OnlyFlushedWritesSurviveClosing) {
    // Three ways to end a session. Assigning an empty store destroys the old contents, and Open on
    // the same path has to drop what was pending before it starts again.
    const std::vector<std::pair<const char*, std::function<void(PreferencesStore&)>>> closings = {
        {"Close", [](PreferencesStore& store) { store.Close(); }},
        {"destruction", [](PreferencesStore& store) { store = PreferencesStore(); }},
        {"reopening", [this](PreferencesStore& store) { store.Open(_file); }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        // Each way starts without the file the previous one left behind.
        fs::remove(_file);
        PreferencesStore store(_file);
        store.SetInt("vlm.level", 4);
        store.SetString("vlm.currentSkin", "Red");
        store.Flush();
        store.SetInt("vlm.level", 5);       // overwrites a flushed value
        store.SetInt("vlm.zone", 2);        // a new key
        store.DeleteKey("vlm.currentSkin"); // removes a flushed key
        close(store);
        // After "reopening" the store still claims the file, and the store opened next would be
        // refused; for the other two ways this is a harmless second close.
        store.Close();

        PreferencesStore reopened(_file);
        // All three pending changes are undone: the overwrite goes back from 5 to 4, the new key
        // vanishes and the deleted skin returns.
        EXPECT_EQ(reopened.GetInt("vlm.level"), 4);
        EXPECT_FALSE(reopened.HasKey("vlm.zone"));
        EXPECT_EQ(reopened.GetString("vlm.currentSkin"), "Red");
    }
}

TEST_F(PreferencesStoreTest, AKilledProcessKeepsExactlyWhatItFlushed) {
    // The statement runs in a child process, so the parent can open the same file afterwards
    // without another store in this process holding it.
    EXPECT_EXIT(
        {
            PreferencesStore store(_file);
            store.SetInt("vlm.resource.Coin", 150);
            store.Flush();
            store.SetInt("vlm.resource.Coin", 999);
            store.SetInt("vlm.resource.Gem", 3);
            std::_Exit(0); // no destructor, no close: as if the process was killed
        },
        ::testing::ExitedWithCode(0), "");

    ScopedLogCapture capture;
    PreferencesStore store(_file);
    EXPECT_TRUE(store.IsDurable());
    // 150 was flushed and 999 was not, so the unflushed overwrite must be lost and the value
    // before it kept.
    EXPECT_EQ(store.GetInt("vlm.resource.Coin"), 150);
    EXPECT_FALSE(store.HasKey("vlm.resource.Gem"));
    // Opening over the journal of a dead process is ordinary recovery and must not be logged as an
    // error.
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
}

// Flushes a coin count into the store at `file` and dies before closing, leaving the journal behind.
void KillAfterFlushing(const fs::path& file, int coins) {
    // The child leaves through _Exit, so the store's destructor does not run and SQLite gets no
    // chance to fold the journal into the main file and delete it.
    EXPECT_EXIT(
        {
            PreferencesStore store(file);
            store.SetInt("vlm.resource.Coin", coins);
            store.Flush();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// SQLite replays any journal next to a file whose pages fit it; only the store's own may be.
TEST_F(PreferencesStoreTest, AJournalOfAnotherStoreIsMovedAsideAndTheOwnOneReplayed) {
    struct Case {
        const char* name;
        bool foreign;
        int coins;
    };
    const fs::path journal = _folder / "prefs.db-wal";
    const fs::path other = _folder / "other" / "prefs.db";
    // The main file holds 512 in both cases. Its own journal carries a later 150, which has to
    // win; the copied one carries 31337, which must not show up, so 512 stays.
    for (const Case c : {Case{"its own journal, left by a kill", false, 150},
                         Case{"another store's journal copied next to it", true, 512}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder);
        // Creating the inner folder also brings back the outer one, which was removed just above.
        fs::create_directories(other.parent_path());
        {
            PreferencesStore store(_file);
            store.SetInt("vlm.resource.Coin", 512);
            store.Flush();
        } // closed: written into the file, no journal
        if (c.foreign) {
            KillAfterFlushing(other, 31337);
            fs::copy_file(fs::path(other.string() + "-wal"), journal);
        } else {
            KillAfterFlushing(_file, 150);
        }
        // Read before the store opens, because opening either replays the journal or moves it
        // away.
        const std::string journalBytes = ReadBytes(journal);
        // A write-ahead journal starts with a 32-byte header, so a larger file shows that the
        // killed process left actual content in it.
        ASSERT_GT(journalBytes.size(), 32u);

        ScopedLogCapture capture;
        PreferencesStore store(_file);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_EQ(store.GetInt("vlm.resource.Coin"), c.coins);
        std::vector<fs::path> moved;
        for (const auto& entry : fs::directory_iterator(_folder))
            if (entry.path().filename().string().rfind("prefs.db-wal.foreign-", 0) == 0) moved.push_back(entry.path());
        ASSERT_EQ(moved.size(), c.foreign ? 1u : 0u);
        if (c.foreign) {
            // The journal is set aside, not thrown away: its bytes must be those that were found.
            EXPECT_EQ(ReadBytes(moved[0]), journalBytes);
            EXPECT_TRUE(capture.Sink().Contains(
                LogLevel::Warning, fmt::format("Preferences store {}: the journal {} belongs to another store", _file.string(),
                                               journal.string())));
            EXPECT_TRUE(capture.Sink().Contains(LogLevel::Warning, "moved it to " + moved[0].string()));
        }
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
        // Closed first, because the temporary store on the next line would be refused while this
        // one holds the file.
        store.Close();
        EXPECT_EQ(PreferencesStore(_file).GetInt("vlm.resource.Coin"), c.coins) << "and it stays so";
    }
}

TEST_F(PreferencesStoreTest, KeysAndValuesWithSqlMetaCharactersRoundTrip) {
    const std::vector<std::string> texts = {
        "it's",         "say \"hi\"", "'); DROP TABLE preferences; --",
        "\" OR 1=1 --", "a%b_c",      "%",
        "back\\slash",  "semi;colon", "{} {0} %s",
        "line\nbreak",
    };
    {
        PreferencesStore store(_file);
        // Each text serves once as a key and once as a value: key i holds text i + 1, and the last
        // key holds the first text. Since every key has a different value, a mix-up between two
        // keys would show.
        for (std::size_t i = 0; i < texts.size(); ++i)
            store.SetString(texts[i], texts[(i + 1) % texts.size()]);
        store.SetInt("vlm.other", 1);
        store.Flush();
    }
    PreferencesStore store(_file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(store.GetString(texts[i]), texts[(i + 1) % texts.size()]);
    }
    // An ordinary key written beside them survives, so the text with DROP TABLE in it was stored
    // and not run.
    EXPECT_EQ(store.GetInt("vlm.other"), 1);
    EXPECT_FALSE(store.HasKey("a_b_c")); // "%" and "_" are not patterns
    // Used as a pattern, "%" would match every key; the next line shows that just the key of that
    // name went.
    store.DeleteKey("%");
    EXPECT_TRUE(store.HasKey("a%b_c"));
}

TEST_F(PreferencesStoreTest, AFreshStoreIsCreatedInWalModeWithoutComplaint) {
    struct Case {
        const char* name;
        bool emptyFileFirst;
    };
    for (const Case c : {Case{"missing file", false}, Case{"empty file", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove(_file);
        // To SQLite a file of length zero is a valid, empty database, so it has to be treated like
        // a missing one and not as damage.
        if (c.emptyFileFirst) WriteBytes(_file, "");
        ScopedLogCapture capture;
        {
            PreferencesStore store(_file);
            EXPECT_TRUE(store.IsDurable());
            store.SetInt("k", 1);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_TRUE(MovedAside().empty());
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
        // Read after the store has closed, when its content is in the main file.
        const std::string header = ReadBytes(_file);
        // The SQLite header is 100 bytes long; the size is asserted so that the two indexes below
        // are within the string.
        ASSERT_GE(header.size(), 100u);
        EXPECT_EQ(header[18], 2); // write and read versions 2: WAL
        EXPECT_EQ(header[19], 2);
    }
}

// One way to make a file the store must not use. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits and underscores, without spaces.
struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class PreferencesStoreRecoveryTest : public PreferencesStoreTest,
                                     public ::testing::WithParamInterface<BadFile> {};

TEST_P(PreferencesStoreRecoveryTest, AnUnreadableFileIsMovedAsideAndAFreshStoreCreated) {
    GetParam().make(_file);
    // Taken before the store sees the file, to compare with the copy that is moved aside.
    const std::string original = ReadBytes(_file);

    ScopedLogCapture capture;
    {
        PreferencesStore store(_file);
        EXPECT_TRUE(store.IsDurable());
        // No value may be carried over from the bad file, even where its text reads "vlm.level=3".
        EXPECT_FALSE(store.HasKey("vlm.level"));
        store.SetInt("vlm.level", 9);
        EXPECT_TRUE(store.Flush());
    }
    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), original); // kept exactly as found
    // The moved file's name begins with the original path, so that path alone would also match
    // inside it. With the space after it, the message has to name the original file separately.
    EXPECT_TRUE(LoggedErrorWith(capture.Sink(), {_file.string() + " ", moved[0].string()}));

    // From here on, errors would come from the second open, which finds the healthy store just
    // created and has nothing to move.
    capture.Sink().Clear();
    PreferencesStore store(_file);
    EXPECT_EQ(store.GetInt("vlm.level"), 9);
    EXPECT_EQ(MovedAside().size(), 1u);
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, PreferencesStoreRecoveryTest,
    ::testing::Values(
        BadFile{"Garbage",
                [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a') + "not a database"); }},
        BadFile{"TextFile", [](const fs::path& f) { WriteBytes(f, "vlm.level=3\n"); }},
        BadFile{"OtherProgramsDatabase",
                [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
        BadFile{"NewerLayout",
                [](const fs::path& f) {
                    // A complete store in which just the layout number changes, so no other damage
                    // can be what gets it refused.
                    WriteStoreWithManyKeys(f);
                    RunSql(f, "PRAGMA user_version = 2;");
                }},
        BadFile{"Truncated",
                [](const fs::path& f) {
                    WriteStoreWithManyKeys(f);
                    // The header survives and still states the full number of pages, so the damage
                    // lies in the missing half and not at the start of the file.
                    fs::resize_file(f, fs::file_size(f) / 2);
                }},
        BadFile{"UnsupportedFileFormat",
                [](const fs::path& f) {
                    WriteStoreWithManyKeys(f);
                    std::string bytes = ReadBytes(f);
                    // The field is four bytes, big-endian, at offset 44, so changing its last byte
                    // is enough to turn the number into 5.
                    bytes[47] = 5; // schema format 5: "unsupported file format"
                    WriteBytes(f, bytes);
                }},
        BadFile{"AnotherValueCheck",
                [](const fs::path& f) {
                    // The table has the right name, but its check admits nothing but text, so the
                    // integer written by the test could not be stored in it.
                    RunSql(f, "PRAGMA application_id = 1449946482; PRAGMA user_version = 1;"
                              "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL,"
                              " value NOT NULL CHECK (typeof(value) IN ('text'))) WITHOUT ROWID;");
                }},
        BadFile{"AnotherStoreTable",
                [](const fs::path& f) {
                    WriteStoreWithManyKeys(f);
                    // The row with 0 commits satisfies the check, so the table can be read without
                    // trouble, but a count of 1 or more could not be written to it.
                    RunSql(f, "DROP TABLE store; CREATE TABLE store (id TEXT NOT NULL, commits INTEGER NOT NULL"
                              " CHECK (commits < 1)); INSERT INTO store VALUES ('other', 0);");
                }},
        BadFile{"NewerWriteVersion",
                [](const fs::path& f) {
                    WriteStoreWithManyKeys(f);
                    std::string bytes = ReadBytes(f);
                    bytes[18] = 3; // the file format's write version: SQLite then opens it read-only
                    WriteBytes(f, bytes);
                }},
        BadFile{"NoTextEncoding",
                [](const fs::path& f) {
                    WriteStoreWithManyKeys(f);
                    std::string bytes = ReadBytes(f);
                    // The header's text encoding, 0x0a000000: none of UTF-8, UTF-16le, UTF-16be.
                    bytes[56] = 10;
                    bytes[59] = 0;
                    WriteBytes(f, bytes);
                }},
        BadFile{"TruncatedInsideTheHeader",
                [](const fs::path& f) {
                    WriteStoreWithManyKeys(f);
                    // Half of the 100-byte header remains: the file still begins with SQLite's
                    // signature but is too short to be a database.
                    fs::resize_file(f, 50);
                }}),
    [](const ::testing::TestParamInfo<BadFile>& testInfo) { return std::string(testInfo.param.name); });

// A value of a kind the store never writes (a blob, a NULL, put there past the table's check by another
// tool) costs that value alone: the row is dropped with a warning naming it, the rest of the store and
// the file stay where they are.
TEST_F(PreferencesStoreTest, AValueOfAnUnknownKindIsDroppedAndTheRestKept) {
    {
        PreferencesStore store(_file);
        store.SetInt("vlm.resource.Coin", 512);
        store.SetInt("vlm.level", 2);
        store.Flush();
    }
    RunSql(_file, "PRAGMA ignore_check_constraints = 1;"
                  "INSERT OR REPLACE INTO preferences VALUES ('vlm.currentSkin', X'00ff');"
                  "INSERT OR REPLACE INTO preferences VALUES ('vlm.resource.Gem', X'01');");
    ScopedLogCapture capture;
    PreferencesStore store(_file);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_TRUE(MovedAside().empty()) << "the store was not moved aside for one value";
    EXPECT_EQ(store.GetInt("vlm.resource.Coin"), 512);
    EXPECT_EQ(store.GetInt("vlm.level"), 2);
    EXPECT_FALSE(store.HasKey("vlm.currentSkin"));
    EXPECT_FALSE(store.HasKey("vlm.resource.Gem"));
    // A warning and not an error, because the store stays usable; both keys are named, so a reader
    // of the log can tell what was lost.
    EXPECT_TRUE(capture.Sink().Contains(LogLevel::Warning,
                                        "dropped 2 value(s) of a kind it does not hold (vlm.currentSkin, vlm.resource.Gem)"));
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesStoreTest, TheJournalOfAnUnreadableFileMovesWithIt) {
    // A journal holding a committed write, as a crash leaves it; the header page is not in it, so the
    // garbage written over the main file below makes the pair unreadable.
    const fs::path journal = _folder / "prefs.db-wal";
    const fs::path savedJournal = _folder / "saved-wal";
    WriteStoreWithManyKeys(_file);
    {
        PreferencesStore store(_file);
        store.SetString("vlm.currentSkin", "Gold");
        store.Flush();
        // Copied while the store is still open. Closing it would fold the journal into the main
        // file and leave nothing to copy.
        fs::copy_file(journal, savedJournal);
    }
    ASSERT_GT(fs::file_size(savedJournal), 0u);
    // Written after the store has closed, so the main file is pure garbage and the saved journal
    // is put back beside it by hand.
    WriteBytes(_file, std::string(8192, '\x01'));
    fs::copy_file(savedJournal, journal);
    // The index file that SQLite keeps next to a journal is garbage as well, so a fresh store must
    // not build on either of the old companions.
    WriteBytes(_folder / "prefs.db-shm", std::string(32768, '\x02'));

    ScopedLogCapture capture;
    PreferencesStore store(_file);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_FALSE(store.HasKey("vlm.currentSkin")); // the stale journal was not replayed into the fresh store
    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    // The journal takes the moved file's new name plus "-wal", which is where SQLite looks for it,
    // so the two still belong together.
    fs::path movedJournal = moved[0];
    movedJournal += "-wal";
    EXPECT_EQ(ReadBytes(movedJournal), ReadBytes(savedJournal));
}

TEST_F(PreferencesStoreTest, RepeatedRecoveriesNeverOverwriteAnEarlierCopy) {
    ScopedLogCapture capture;
    WriteBytes(_file, std::string(4096, 'A'));
    // Opening moves the garbage aside and creates a fresh file; closing lets go of that file so
    // that the next garbage can be written over it.
    PreferencesStore(_file).Close();
    WriteBytes(_file, std::string(4096, 'B'));
    PreferencesStore(_file).Close(); // most likely within the same second

    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 2u);
    // The order of the two names is not relied on, so the contents are sorted before they are
    // compared.
    std::vector<std::string> contents = {ReadBytes(moved[0]), ReadBytes(moved[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(4096, 'A'));
    EXPECT_EQ(contents[1], std::string(4096, 'B'));
}

TEST_F(PreferencesStoreTest, ASecondStoreOnTheSameFileIsRefusedAndTouchesNothing) {
    PreferencesStore first(_file);
    // The claim holds from opening on, across flushes, whether or not a write is pending.
    const std::vector<std::pair<const char*, std::function<void()>>> moments = {
        {"just opened", [] {}},
        {"just flushed",
         [&] {
             first.SetInt("vlm.level", 3);
             first.Flush();
         }},
        {"with a pending write", [&] { first.SetInt("vlm.level", 4); }},
    };
    for (const auto& [moment, bringFirstThere] : moments) {
        SCOPED_TRACE(moment);
        // The moments build on one another with the same first store: opened, then 3 flushed, then
        // 4 written but not flushed.
        bringFirstThere();
        ScopedLogCapture capture;
        PreferencesStore second;
        EXPECT_FALSE(second.Open(_file));
        // A refused store is still open and usable, but it keeps its values for the session alone.
        EXPECT_TRUE(second.IsOpen());
        EXPECT_FALSE(second.IsDurable());
        EXPECT_TRUE(LoggedErrorWith(capture.Sink(), {_file.string(), "another preferences store"}));
        second.SetInt("vlm.level", 100); // session only: never reaches the file
        EXPECT_FALSE(second.Flush());
    }
    // A file in use by another store is not a damaged one and must stay in place.
    EXPECT_TRUE(MovedAside().empty());

    // The first store still sees its own pending 4 and not the 100 written through the stores that
    // were refused.
    EXPECT_EQ(first.GetInt("vlm.level"), 4);
    first.Flush();
    // Closing gives up the claim on the file; without it the next store would be refused like the
    // others.
    first.Close();
    PreferencesStore reopened(_file);
    EXPECT_TRUE(reopened.IsDurable());
    EXPECT_EQ(reopened.GetInt("vlm.level"), 4);
}

TEST_F(PreferencesStoreTest, AnInaccessiblePathFallsBackToASessionOnlyStore) {
    struct Case {
        const char* name;
        fs::path file;
    };
    fs::create_directories(_folder / "a-folder");
    WriteBytes(_folder / "a-file", "not a folder");
    const Case cases[] = {
        {"missing folder", _folder / "missing" / "prefs.db"},
        {"a folder", _folder / "a-folder"},
        {"under a file", _folder / "a-file" / "prefs.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture capture;
        PreferencesStore store;
        EXPECT_FALSE(store.Open(c.file));
        EXPECT_TRUE(LoggedErrorWith(capture.Sink(), {c.file.string(), "session only"}));
        store.SetString("vlm.currentSkin", "Blue");
        EXPECT_EQ(store.GetString("vlm.currentSkin"), "Blue");
        EXPECT_FALSE(store.Flush());
        // The failed flush must not take the session's values with it.
        EXPECT_EQ(store.GetString("vlm.currentSkin"), "Blue");
    }
    // The store does not create missing folders, and it leaves a folder found at its own path
    // alone.
    EXPECT_FALSE(fs::exists(_folder / "missing"));
    EXPECT_TRUE(fs::is_directory(_folder / "a-folder"));
    EXPECT_TRUE(MovedAside().empty());
}

// A store that may not write its file opens session-only and leaves the file as it was; the cases run
// without root, so that mode bits apply.
TEST_F(PreferencesStoreTest, AnUnwritableStoreOpensSessionOnlyAndLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder, const fs::path& file)> makeUnwritable;
        bool readOnlyDisk; // opened on a disk that opens database files read-only
        const char* reason;
    };
    const Case cases[] = {
        {"a 0444 file", [](const fs::path&, const fs::path& file) { chmod(file.c_str(), 0444); }, false,
         "it is read-only"},
        {"a read-only folder", [](const fs::path& folder, const fs::path&) { chmod(folder.c_str(), 0555); }, false,
         "readonly"},
        {"a read-only file system", [](const fs::path&, const fs::path&) {}, true, "it is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            PreferencesStore previous(_file);
            previous.SetInt("vlm.level", 1);
            ASSERT_TRUE(previous.Flush());
        }
        // The unprivileged child must be able to enter the folder and create the journal beside the file.
        chmod(_folder.c_str(), 0777);
        // Mode bits do not hold root back, so the work is done under an unprivileged id, which
        // must own the folder and the file to be in the position of a normal user.
        if (storefault::IsRoot()) {
            for (const fs::path& path : {_folder, _file})
                ASSERT_EQ(chown(path.c_str(), storefault::UnprivilegedId, storefault::UnprivilegedId), 0);
        }
        c.makeUnwritable(_folder, _file);

        // The results come back as one string, because an expectation that failed in the child
        // process would not mark this test as failed.
        const std::string outcome = storefault::RunUnprivileged([&] {
            ScopedLogCapture capture;
            // The faulty disk is put in place for the read-only file system case alone; the other
            // two rely on mode bits.
            std::optional<storefault::FaultyDisk> disk;
            if (c.readOnlyDisk) {
                disk.emplace();
                disk->readOnlyDatabases = true;
            }
            PreferencesStore store;
            const bool opened = store.Open(_file);
            // Reads -1 although the file holds 1: a session-only store does not show values from a
            // file it cannot write.
            const int before = store.GetInt("vlm.level", -1);
            store.SetInt("vlm.level", 2);
            const bool flushed = store.Flush();
            const bool logged = LoggedErrorWith(capture.Sink(), {_file.string(), "session only", c.reason});
            return fmt::format("opened={} durable={} before={} after={} flushed={} logged={}", opened,
                               store.IsDurable(), before, store.GetInt("vlm.level"), flushed, logged);
        });
        // The session starts empty rather than from values it could never keep in step with the file.
        EXPECT_EQ(outcome, "opened=false durable=false before=-1 after=2 flushed=false logged=true");

        // The modes are restored so that the store below can write, the next case can prepare its
        // file and the folder can be removed at the end.
        chmod(_folder.c_str(), 0755);
        chmod(_file.c_str(), 0644);
        EXPECT_TRUE(MovedAside().empty());
        PreferencesStore reopened(_file);
        EXPECT_TRUE(reopened.IsDurable());
        // The 2 set in the child stayed in its session.
        EXPECT_EQ(reopened.GetInt("vlm.level"), 1);
    }
}

// Failures while running make that flush report failure; a later flush on a healthy disk succeeds.
TEST_F(PreferencesStoreTest, AFlushAfterAFailedWriteOrCommitReportsFailure) {
    struct Case {
        const char* name;
        std::function<void(PreferencesStore&, storefault::FaultyDisk&)> fail;
        std::function<void(PreferencesStore&)> again; // writes again what the failure may have taken
    };
    const auto level = [](PreferencesStore& store) { store.SetInt("vlm.level", 2); };
    // 8 << 20 is 8,388,608 characters, or 8 MiB.
    const auto large = [](PreferencesStore& store) { store.SetString("vlm.large", std::string(8 << 20, 'x')); };
    const Case cases[] = {
        {"the commit fails",
         [](PreferencesStore& store, storefault::FaultyDisk& disk) {
             store.SetInt("vlm.level", 2);
             // The small value was accepted while the disk was healthy, so the failure first shows
             // when the flush commits.
             disk.failWrites = true;
         },
         level},
        // Too large for the page cache: the write itself reaches the disk, and fails there.
        {"a write fails, the commit does not",
         [](PreferencesStore& store, storefault::FaultyDisk& disk) {
             disk.failWrites = true;
             store.SetString("vlm.large", std::string(8 << 20, 'x'));
             // The disk works again before the flush, so the commit of the level can succeed by
             // itself; the flush must still report failure, because the large value was lost
             // earlier.
             disk.failWrites = false;
             store.SetInt("vlm.level", 2);
         },
         large},
        {"a deletion fails, the commit does not",
         [](PreferencesStore& store, storefault::FaultyDisk& disk) {
             store.SetString("vlm.large", std::string(8 << 20, 'x'));
             // Flushed first, so that the deletion has a stored value to remove.
             store.Flush();
             disk.failWrites = true;
             store.DeleteKey("vlm.large");
             // Both the deletion and this second large write happen while the disk fails, so the
             // step that repeats them has to do both.
             store.SetString("vlm.large2", std::string(8 << 20, 'y'));
             disk.failWrites = false;
         },
         [](PreferencesStore& store) {
             store.DeleteKey("vlm.large");
             store.SetString("vlm.large2", std::string(8 << 20, 'y'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(_file);
        ScopedLogCapture capture;
        // Declared before the store, so it is still in place when the store closes at the end of
        // the inner block.
        storefault::FaultyDisk disk;
        {
            PreferencesStore store(_file);
            ASSERT_TRUE(store.IsDurable());
            store.SetInt("vlm.level", 1);
            ASSERT_TRUE(store.Flush());

            c.fail(store, disk);
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(LoggedErrorWith(capture.Sink(), {_file.string(), "failed"}));

            disk.failWrites = false;
            // A flush of other writes (another user of the store saving its own values) is no success
            // while what the failure took is not written again.
            store.SetInt("vlm.coins", 5);
            store.Flush();
            c.again(store);
            EXPECT_TRUE(store.Flush());
            EXPECT_TRUE(store.IsDurable());
        }
        PreferencesStore reopened(_file);
        // The coins were written after the failure and must be in the file whichever way the
        // earlier write failed.
        EXPECT_EQ(reopened.GetInt("vlm.coins"), 5);
    }
}

// A lost write stays a failure across flushes until its key is written again: a second flush with
// nothing new once reported the lost values as durable.
TEST_F(PreferencesStoreTest, ALostValueKeepsFlushesFailingUntilItIsWrittenAgain) {
    ScopedLogCapture capture;
    storefault::FaultyDisk disk;
    PreferencesStore store(_file);
    store.SetInt("vlm.level", 1);
    ASSERT_TRUE(store.Flush());
    disk.failWrites = true;
    // The setter returns nothing, so the flush is where the caller learns of the loss.
    store.SetString("vlm.large", std::string(8 << 20, 'x')); // reaches the disk, and fails there
    disk.failWrites = false;
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush()) << "an empty flush does not bring the lost value back";
    store.SetInt("vlm.coins", 5);
    EXPECT_FALSE(store.Flush()) << "nor does a flush of another value";
    store.SetString("vlm.large", std::string(8 << 20, 'x'));
    EXPECT_TRUE(store.Flush());
    // Once the lost key is written and committed, the failure is settled, and a flush with nothing
    // to do succeeds again.
    EXPECT_TRUE(store.Flush());
}

TEST_F(PreferencesStoreTest, AClosedStoreIgnoresWritesAndAnswersDefaults) {
    // No path was ever given, so the store is closed. That differs from a store whose file was
    // refused, which is open and remembers values for the session; this one drops them.
    PreferencesStore store;
    EXPECT_FALSE(store.IsOpen());
    store.SetInt("k", 1);
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k", 7), 7);
    EXPECT_FALSE(store.Flush());
}

} // namespace
} // namespace engine
