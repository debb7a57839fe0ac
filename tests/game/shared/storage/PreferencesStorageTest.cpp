/*
 * Checks the typed storage that the game puts over the engine's preferences store. Plain values go
 * to the store at once in a fixed encoding, while object values stay in memory until Save writes
 * them as envelopes along with a list of their keys. The tests compare both sides: they write
 * through the storage and read the raw store, or plant raw values and read them through the
 * storage. They also cover defaults, malformed values, the order of events and two storages
 * sharing one file.
 */
#include "game/shared/storage/PreferencesStorage.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/shared/storage/SaveKeys.h"
#include "game/shared/storage/StorageObjectTypes.h"
#include "meta/storage/StorageTestSupport.h"

namespace Velmora {
namespace {

// Each test gets its own folder and file, so it starts with an empty store.
class PreferencesStorageTest : public ::testing::Test {
protected:
    storagetest::TempFolder _folder;
    // Declared after the folder so that the file object is destroyed before the folder it lives
    // in.
    std::unique_ptr<PreferencesFile> _file = PreferencesFile::Open(_folder.StoreFile());
    // Bypasses the typed layer, to see what was really written or to plant values the setters
    // would not produce.
    engine::PreferencesStore& Raw() { return _file->Store(); }
};

// What each setter leaves in the store itself.
struct EncodingCase {
    const char* name;
    // Both functions use the key "k": this one writes through the service, and the next looks at
    // the store directly.
    std::function<void(IStorageService&)> write;
    std::function<void(engine::PreferencesStore&)> checkRaw;
};

TEST_F(PreferencesStorageTest, EveryKindIsStoredInItsEncoding) {
    // This is the save format that existing files already use, so a changed encoding would make
    // them unreadable. Longs and dates are kept as decimal text, while booleans are the integers 1
    // and 0. Fallbacks such as -1 or "none" keep an absent key from passing for a stored value.
    const std::vector<EncodingCase> cases = {
        {"true as 1", [](IStorageService& s) { s.SetBool("k", true); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetInt("k", -1), 1); }},
        {"false as 0", [](IStorageService& s) { s.SetBool("k", false); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetInt("k", -1), 0); }},
        {"int natively", [](IStorageService& s) { s.SetInt("k", -2147483647 - 1); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetInt("k"), -2147483647 - 1); }},
        {"float natively", [](IStorageService& s) { s.SetFloat("k", 0.1f); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetFloat("k"), 0.1f); }},
        {"long -5 as two characters", [](IStorageService& s) { s.SetLong("k", -5); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k", "none"), "-5"); }},
        {"long max as digits", [](IStorageService& s) { s.SetLong("k", 9223372036854775807LL); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k"), "9223372036854775807"); }},
        {"long min as digits", [](IStorageService& s) { s.SetLong("k", -9223372036854775807LL - 1); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k"), "-9223372036854775808"); }},
        {"text natively", [](IStorageService& s) { s.SetString("k", "Skin \"Blue\" ü"); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k"), "Skin \"Blue\" ü"); }},
        {"text list as a JSON array", [](IStorageService& s) { s.SetStringList("k", {"a", "b \"c\""}); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k"), R"(["a","b \"c\""])"); }},
        {"empty text list", [](IStorageService& s) { s.SetStringList("k", {}); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k"), "[]"); }},
        {"date as its tick count", [](IStorageService& s) { s.SetDate("k", DateTime{638400000000000000}); },
         [](engine::PreferencesStore& r) { EXPECT_EQ(r.GetString("k"), "638400000000000000"); }},
    };
    PreferencesStorage storage(*_file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one key, so the previous value is removed first; otherwise a setter that
        // wrote nothing could go unnoticed.
        Raw().DeleteAll();
        c.write(storage);
        c.checkRaw(Raw());
    }
}

TEST_F(PreferencesStorageTest, EveryKindReadsBackWhatWasWritten) {
    PreferencesStorage storage(*_file);
    storage.SetBool("b1", true);
    storage.SetBool("b0", false);
    storage.SetInt("i", 42);
    storage.SetFloat("f", -7.125f);
    storage.SetLong("l", -5);
    // Two to the power of 40 does not fit in 32 bits, so it shows that the full width survives.
    storage.SetLong("big", 1LL << 40);
    storage.SetString("s", "Blue");
    storage.SetStringList("list", {"x", "", "y"});
    // The half second makes sure that the fraction is kept, not just whole seconds.
    const DateTime date = DateTime::FromUnixSeconds(1700000000.5);
    storage.SetDate("d", date);

    EXPECT_TRUE(storage.GetBool("b1"));
    // The default is the opposite of the stored value, so a true result would mean that the stored
    // false was not found.
    EXPECT_FALSE(storage.GetBool("b0", true));
    EXPECT_EQ(storage.GetInt("i"), 42);
    EXPECT_EQ(storage.GetFloat("f"), -7.125f);
    EXPECT_EQ(storage.GetLong("l"), -5);
    EXPECT_EQ(storage.GetLong("big"), 1LL << 40);
    EXPECT_EQ(storage.GetString("s"), "Blue");
    // The empty text in the middle must keep its place in the list.
    EXPECT_EQ(storage.GetStringList("list"), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(storage.GetDate("d").ticks, date.ticks);
    EXPECT_EQ(storage.GetDate("d"), date);
}

TEST_F(PreferencesStorageTest, AFreshInstallAnswersTheAbsentColumnOfTheKeyTable) {
    PreferencesStorage storage(*_file);
    // The caller supplies the 1 for this key and for the price multiplier; the other number keys
    // rely on the built-in default of zero.
    EXPECT_EQ(storage.GetInt(SaveKeys::startingGameSate, 1), 1);
    EXPECT_EQ(storage.GetInt(SaveKeys::level), 0);
    EXPECT_EQ(storage.GetInt(SaveKeys::zone), 0);
    for (const char* resource : {"Coin", "Key", "Gem"}) EXPECT_EQ(storage.GetInt(SaveKeys::ResourceKey(resource)), 0);
    // Composed keys behave like fixed ones: the flag for a collectible that was never picked up is
    // absent and reads false.
    EXPECT_FALSE(storage.GetBool(SaveKeys::CollectibleKey(1, 4, 2.5f, 0.0f, -7.125f)));
    EXPECT_FALSE(storage.GetBool(SaveKeys::UnlockedSkinKey("Blue")));
    EXPECT_FALSE(storage.HasKey(SaveKeys::currentSkin));
    EXPECT_EQ(storage.GetInt(SaveKeys::SkinPriceMultiplierKey("Epic"), 1), 1);
    EXPECT_EQ(storage.GetInt(SaveKeys::SkinUnlockTokensKey("Blue")), 0);
    EXPECT_EQ(storage.GetDate(SaveKeys::SkinRVDelayKey("Chest")).ticks, 0);
    EXPECT_FALSE(storage.GetBool(SaveKeys::hapticFeedback));
    EXPECT_FALSE(storage.GetBool(SaveKeys::toggleHapticButtonDefault));
    for (const char* key : {SaveKeys::tutorialDragToMove, SaveKeys::tutorialSwipeToShoot, SaveKeys::tutorialBallCapture,
                            SaveKeys::tutorialSwipeToAttack})
        EXPECT_FALSE(storage.GetBool(key)) << key;
    EXPECT_FALSE(storage.HasKey(SaveKeys::debugCohort));
    EXPECT_EQ(storage.GetString("vlm.nothing"), "");
    EXPECT_EQ(storage.GetFloat("vlm.nothing"), 0.0f);
    EXPECT_EQ(storage.GetLong("vlm.nothing"), 0);
    // A list that was never stored is reported as no value, which differs from a stored empty
    // list.
    EXPECT_EQ(storage.GetStringList("vlm.nothing"), std::nullopt);
}

TEST_F(PreferencesStorageTest, GivenDefaultsAnswerForAbsentKeysOnly) {
    PreferencesStorage storage(*_file);
    EXPECT_TRUE(storage.GetBool("vlm.absent", true));
    EXPECT_EQ(storage.GetInt("vlm.absent", 7), 7);
    EXPECT_EQ(storage.GetLong("vlm.absent", -9), -9);
    EXPECT_EQ(storage.GetFloat("vlm.absent", 2.5f), 2.5f);
    EXPECT_EQ(storage.GetString("vlm.absent", "dflt"), "dflt");
    // A stored false wins over a default of true, because the default applies to missing keys, not
    // to falsy values.
    storage.SetBool("vlm.flag", false);
    EXPECT_FALSE(storage.GetBool("vlm.flag", true));
    Raw().SetInt("vlm.other", 5); // any integer but 0 reads true
    EXPECT_TRUE(storage.GetBool("vlm.other"));
}

// These strings are the keys in players' saves, so any change in prefix, separator or number
// format would lose the stored progress.
TEST_F(PreferencesStorageTest, TheComposedKeysAreBuiltAsTheTableSays) {
    EXPECT_EQ(SaveKeys::ResourceKey("Coin"), "vlm.resource.Coin");
    // Coordinates are printed with three decimals and a comma and space between them, so 2.5
    // becomes 2.500. The same position must give the same text again, or a collected item would
    // reappear.
    EXPECT_EQ(SaveKeys::CollectibleKey(1, 4, 2.5f, 0.0f, -7.125f), "vlm.collectible_1_4_(2.500, 0.000, -7.125)");
    EXPECT_EQ(SaveKeys::UnlockedSkinKey("Blue"), "vlm.unlockedSkinBlue");
    EXPECT_EQ(SaveKeys::SkinPriceMultiplierKey("Epic"), "vlm.skinPriceMultiplierEpic");
    EXPECT_EQ(SaveKeys::SkinUnlockTokensKey("Blue"), "vlm.skinUnlockTokensBlue");
    EXPECT_EQ(SaveKeys::SkinRVDelayKey("Chest"), "vlm.skinRVDelayChest");
}

// Unlike the other getters, which fall back to the default, a damaged long raises an exception, so
// callers have to be ready for it.
TEST_F(PreferencesStorageTest, GetLongOfANonNumericTextRaisesToTheCaller) {
    PreferencesStorage storage(*_file);
    // The whole text must be digits with at most one leading minus: spaces, a plus sign, a
    // fraction and trailing letters are refused, and so is an empty text. Dates are read by the
    // same rule.
    for (const char* text : {"abc", "", "12x", " 5", "5 ", "+5", "1.5", "--5"}) {
        Raw().SetString("vlm.bad", text);
        EXPECT_THROW((void)storage.GetLong("vlm.bad"), std::invalid_argument) << "'" << text << "'";
        EXPECT_THROW((void)storage.GetDate("vlm.bad"), std::invalid_argument) << "'" << text << "'";
    }
    // These twenty digits are well formed but exceed the largest 64-bit value,
    // 9223372036854775807, so the exception is a different one.
    Raw().SetString("vlm.bad", "99999999999999999999");
    EXPECT_THROW((void)storage.GetLong("vlm.bad"), std::out_of_range);
    Raw().SetInt64("vlm.native", -12); // a store integer is read as it is
    EXPECT_EQ(storage.GetLong("vlm.native"), -12);
}

TEST_F(PreferencesStorageTest, OddStoredValuesReadAsTheDefaultWithoutCrashing) {
    engine::ScopedLogCapture log;
    PreferencesStorage storage(*_file);
    Raw().SetString("vlm.text", "yes");
    Raw().SetFloat("vlm.float", 0.5f);
    // A valid integer for the store, but too large for an int, so GetInt gives its default and
    // does not cut the number down.
    Raw().SetInt64("vlm.huge", 1LL << 40);
    EXPECT_TRUE(storage.GetBool("vlm.text", true));
    // Read again with the default reversed: the answer follows the default, which proves that the
    // stored "yes" is not interpreted.
    EXPECT_FALSE(storage.GetBool("vlm.text"));
    EXPECT_TRUE(storage.GetBool("vlm.float", true));
    EXPECT_EQ(storage.GetInt("vlm.text", 3), 3);
    EXPECT_EQ(storage.GetInt("vlm.huge", 3), 3);
    EXPECT_EQ(storage.GetFloat("vlm.text", 1.0f), 1.0f);
    EXPECT_EQ(storage.GetString("vlm.float", "d"), "d");

    // Text lists: elements that are not strings are skipped; what is not a list is no list.
    Raw().SetString("vlm.list", R"(["a", 1, null, "b", ["c"], {"d": 1}])");
    EXPECT_EQ(storage.GetStringList("vlm.list"), (std::vector<std::string>{"a", "b"}));
    for (const char* text : {"not json", "{\"a\": 1}", "\"a\"", "null", "[\"unclosed\""}) {
        Raw().SetString("vlm.list", text);
        EXPECT_EQ(storage.GetStringList("vlm.list"), std::nullopt) << text;
    }
    // A key of another kind gives no list either, just like a text that does not parse.
    EXPECT_EQ(storage.GetStringList("vlm.float"), std::nullopt);
    // The warning carries key and content, so a damaged entry can be found from the log; it is not
    // raised to an error.
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "'vlm.list' holds 'not json', not a JSON list of texts"));
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);
}

// What a stored value becomes when read as an integer in 0..10 with default 4.
struct RangeCase {
    const char* name;
    std::function<void(engine::PreferencesStore&)> store;
    int expected;
    const char* warning; // a fragment of the one warning, or null for none
};

TEST_F(PreferencesStorageTest, GetIntInRangeFallsBackToTheDefaultAndNamesTheKeyOnce) {
    // Both ends, 0 and 10, belong to the range. A value outside it is replaced by the default 4
    // and not moved to the nearest end: -1 gives 4, not 0. The text "1" and the float 1.0 are not
    // converted, and an absent key gives the default silently.
    const std::vector<RangeCase> cases = {
        {"absent", [](engine::PreferencesStore&) {}, 4, nullptr},
        {"lowest", [](engine::PreferencesStore& r) { r.SetInt("vlm.zone", 0); }, 0, nullptr},
        {"highest", [](engine::PreferencesStore& r) { r.SetInt("vlm.zone", 10); }, 10, nullptr},
        {"below", [](engine::PreferencesStore& r) { r.SetInt("vlm.zone", -1); }, 4,
         "Stored value of 'vlm.zone' is -1, outside 0..10; using 4"},
        {"above", [](engine::PreferencesStore& r) { r.SetInt("vlm.zone", 2147483647); }, 4,
         "'vlm.zone' is 2147483647, outside 0..10"},
        {"beyond an int", [](engine::PreferencesStore& r) { r.SetInt64("vlm.zone", 1LL << 40); }, 4,
         "'vlm.zone' is not an integer in 0..10; using 4"},
        {"a float", [](engine::PreferencesStore& r) { r.SetFloat("vlm.zone", 1.0f); }, 4,
         "'vlm.zone' is not an integer"},
        {"a text", [](engine::PreferencesStore& r) { r.SetString("vlm.zone", "1"); }, 4,
         "'vlm.zone' is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        Raw().DeleteAll();
        c.store(Raw());
        // Each case has its own storage and log capture, so the count of one warning belongs to
        // that case alone.
        PreferencesStorage storage(*_file);
        EXPECT_EQ(storage.GetIntInRange("vlm.zone", 0, 10, 4), c.expected);
        EXPECT_EQ(storage.GetIntInRange("vlm.zone", 0, 10, 4), c.expected); // read again: no second warning
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Warning), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, c.warning));
        }
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(PreferencesStorageTest, ClearRemovesKeysWrittenByOthersToo) {
    PreferencesStorage storage(*_file);
    storage.SetInt(SaveKeys::level, 3);
    // An object value that exists only in memory; clearing must drop it as well as the keys in the
    // store.
    storage.SetObject("vlm.object", 5);
    Raw().SetString(SaveKeys::debugCohort, "B"); // written straight into the store
    // Belongs to neither the storage nor its key table, yet it is removed too, because Clear
    // empties the entire store.
    Raw().SetFloat("platform.package.key", 1.0f);
    storage.Clear();
    EXPECT_FALSE(storage.HasKey(SaveKeys::level));
    EXPECT_FALSE(storage.HasKey(SaveKeys::debugCohort));
    EXPECT_FALSE(Raw().HasKey("platform.package.key"));
    EXPECT_EQ(storage.FindObjectValue("vlm.object"), nullptr);
    storage.Save();
    // After the clear no objects are left, so the save writes an empty key list.
    EXPECT_EQ(Raw().GetString(StorageBase::ObjectsKey), "[]");
}

TEST_F(PreferencesStorageTest, ASaveWithoutObjectsWritesAnEmptyObjectList) {
    PreferencesStorage storage(*_file);
    storage.Save();
    // The fallback "absent" tells a written empty list from a key that was never written.
    EXPECT_EQ(Raw().GetString(StorageBase::ObjectsKey, "absent"), "[]");
}

TEST_F(PreferencesStorageTest, ObjectValuesLiveInMemoryAndAreWrittenAsEnvelopesAtSave) {
    // A type for which no serialiser is known. It can still be kept and read back in memory.
    struct Unregistered {
        int value = 0;
    };
    PreferencesStorage storage(*_file);
    storage.SetObject("vlm.count", 12);
    storage.SetObject<std::string>("vlm.name", "Blue");
    storage.SetObject("vlm.opaque", Unregistered{3});
    EXPECT_FALSE(Raw().HasKey("vlm.count")); // nothing reaches the store before a save
    EXPECT_EQ(storage.GetObject<int>("vlm.count"), 12);
    // The type must match exactly: asking for an int where a string is held gives the default and
    // no conversion.
    EXPECT_EQ(storage.GetObject<int>("vlm.name", -1), -1); // not an int: the default
    EXPECT_EQ(storage.GetObject<Unregistered>("vlm.opaque").value, 3);
    EXPECT_EQ(storage.GetObject<int>("vlm.absent", 4), 4);

    storage.Save();
    // The list names all held objects, including the one that cannot be serialised; the keys
    // appear here in the order in which they were set.
    EXPECT_EQ(Raw().GetString(StorageBase::ObjectsKey), R"(["vlm.count","vlm.name","vlm.opaque"])");
    EXPECT_EQ(Raw().GetString("vlm.count"), R"({"json":"12","type":"int"})");
    // The value is JSON inside a JSON text, so the quotes around Blue are escaped a second time.
    EXPECT_EQ(Raw().GetString("vlm.name"), R"({"json":"\"Blue\"","type":"string"})");
    EXPECT_EQ(Raw().GetString("vlm.opaque", "absent"), ""); // cannot be serialised: written empty

    // After this, the in-memory value and the stored text can differ: the next save drops the key
    // from the object list.
    storage.DeleteKey("vlm.count"); // forgets the value, leaves the store alone
    EXPECT_EQ(storage.GetObject<int>("vlm.count", -1), -1);
    EXPECT_TRUE(Raw().HasKey("vlm.count"));
    storage.Save();
    EXPECT_EQ(Raw().GetString(StorageBase::ObjectsKey), R"(["vlm.name","vlm.opaque"])");
}

// Load turns a string that looks like an envelope into the value it describes. If the type is
// unknown, the inner JSON is broken or the text is no envelope, the string is kept unchanged, so
// nothing is lost.
TEST_F(PreferencesStorageTest, LoadUnboxesEnvelopeTextsOfKnownTypesAndKeepsTheRest) {
    PreferencesStorage storage(*_file);
    storage.SetObject<std::string>("vlm.good", R"({"type":"long","json":"-5"})");
    storage.SetObject<std::string>("vlm.unknownType", R"({"type":"NoSuchType","json":"1"})");
    storage.SetObject<std::string>("vlm.badJson", R"({"type":"int","json":"[1"})");
    storage.SetObject<std::string>("vlm.notEnvelope", "plain text");
    storage.Load(false);
    EXPECT_EQ(storage.GetObject<std::int64_t>("vlm.good"), -5);
    EXPECT_EQ(storage.GetObject<std::string>("vlm.unknownType"), R"({"type":"NoSuchType","json":"1"})");
    EXPECT_EQ(storage.GetObject<std::string>("vlm.badJson"), R"({"type":"int","json":"[1"})");
    EXPECT_EQ(storage.GetObject<std::string>("vlm.notEnvelope"), "plain text");
}

TEST_F(PreferencesStorageTest, SavingLoadedAndFlushedAreRaisedInOrder) {
    std::vector<std::string> journal;
    PreferencesStorage storage(*_file); // its own load ran before anyone could listen
    storage.Saving().Add([&] { journal.push_back("Saving"); });
    storage.Loaded().Add([&] { journal.push_back("Loaded"); });
    // The flag tells whether the data really reached the disk; the expected journal has the
    // durable form both times.
    storage.Flushed().Add([&](bool durable) { journal.push_back(durable ? "Flushed" : "Flushed (not durable)"); });
    storage.Save();
    storage.SaveImmiediate();
    storage.Load(false);
    // Both kinds of save announce Saving first, which gives listeners a chance to write their
    // values before the flush. Load raises only Loaded and flushes nothing, so the file counts two
    // flushes.
    EXPECT_EQ(journal, (std::vector<std::string>{"Saving", "Flushed", "Saving", "Flushed", "Loaded"}));
    EXPECT_EQ(_file->FlushCount(), 2);
}

TEST_F(PreferencesStorageTest, TwoInstancesOnTheOneFileNeverDisagree) {
    PreferencesStorage boot(*_file);
    PreferencesStorage core(*_file);
    int bootFlushes = 0;
    boot.Flushed().Add([&](bool) { ++bootFlushes; });
    // Plain values go straight to the shared file, so the other instance sees them without a save
    // or a load.
    core.SetInt(SaveKeys::level, 4);
    boot.SetString(SaveKeys::currentSkin, "Blue");
    EXPECT_EQ(boot.GetInt(SaveKeys::level), 4);
    EXPECT_EQ(core.GetString(SaveKeys::currentSkin), "Blue");
    // Only boot's listener is registered, yet the save comes from core: the flush event belongs to
    // the file, not to one instance.
    core.Save(); // a flush by either instance is seen by listeners of both
    EXPECT_EQ(bootFlushes, 1);
    core.Clear();
    EXPECT_FALSE(boot.HasKey(SaveKeys::currentSkin));
}

} // namespace
} // namespace Velmora
