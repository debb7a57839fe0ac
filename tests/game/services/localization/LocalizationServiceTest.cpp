/*
 * Checks how a language is chosen and how text codes become words in that language. At first start
 * the device language is mapped to a table language and its number is stored; the language in use
 * then follows from that number, the supported languages and the default. A test calls Boot,
 * plants a stored number if it needs one, and only then calls Start, because Init writes the
 * device language when the key is absent. The literal numbers are the stored form of a language,
 * such as 2 for German, 5 for Portuguese and 12 for None.
 */
#include "game/services/localization/LocalizationService.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"

namespace Velmora {
namespace {

using L = Language;

// Languages that are not passed keep their default text, so a record with only English counts as
// untranslated elsewhere.
LocalizationElement Record(std::string code, std::string en, std::string ptbr = {}, std::string de = {}) {
    LocalizationElement e;
    e.code = std::move(code);
    e.textEN_US = std::move(en);
    e.textPTBR = std::move(ptbr);
    e.textDE = std::move(de);
    return e;
}

// A device in some language, its preferences store, a small table and the service over them.
class LocalizationServiceTest : public ::testing::Test {
protected:
    // May run several times in one test. The store is dropped before the host because it was built
    // over that host's engine, and the table is refilled so that edits from an earlier round do
    // not carry over.
    void Boot(const std::string& deviceLanguage) {
        _storage.reset();
        _host.reset();
        engine::EngineConfig config;
        config.deviceLanguage = deviceLanguage;
        _host = std::make_unique<engine::HeadlessHost>(config);
        _storage = std::make_unique<PreferencesStorage>(PreferencesFile::Of(_host->GetEngine()));
        // Each record serves a case: one has no code, one holds a backslash and an n as two
        // characters instead of a line break, and one asks for argument 1 where the tests pass a
        // single argument, which is number 0.
        _table.localizations = {
            Record("score_header", "Score", "Placar", "Punkte"),
            Record("YES", "Yes", "Sim", "Ja"),
            Record("", "a record without a code"),
            Record("two_lines", "first\\nsecond", "", "erste\\nzweite"),
            Record("level_number", "Level {0}", "Nível {0}", "Level {0}"),
            Record("bad_format", "Level {1}", "", ""),
        };
    }
    // Needs Boot first, since the store and the host are null until then. The service keeps
    // following _table after Init, so a test can edit the table and recalculate.
    LocalizationService& Start(L defaultLanguage, std::vector<L> supported) {
        _service.Init(*_storage, _table, defaultLanguage, supported, _host->GetEngine());
        return _service;
    }
    // The fallback -100 is no language number, so an absent key cannot pass for 0, which is
    // English, or for 12, which is None.
    int Stored() const { return _storage->GetInt(LocalizationService::saveKey, -100); }

    // Members are destroyed in reverse order, so the service and the store go before the host
    // whose engine they were given.
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<PreferencesStorage> _storage;
    LocalizationStorage _table;
    LocalizationService _service;
};

TEST(LocalizationServiceMapping, DeviceLanguageCodesMapToTableLanguages) {
    // The cases cover upper case, both separators, encoding and modifier suffixes, and full names.
    // Chinese is the one language split by what follows the code: plain zh, CN and Hans give
    // simplified, even in zh-Hans-HK, while TW, HK and Hant give traditional.
    const std::pair<const char*, L> cases[] = {
        {"en", L::en_US},
        {"en-GB", L::en_US},
        {"pt-BR", L::PTBR},
        {"pt_PT", L::PTBR},
        {"de_DE.UTF-8", L::DE},
        {"FR", L::FR},
        {"es-MX", L::ES},
        {"it", L::IT},
        {"pl-PL", L::PL},
        {"ru", L::RU},
        {"ja-JP", L::JA},
        {"ko_KR", L::KO},
        {"zh", L::ZHS},
        {"zh-CN", L::ZHS},
        {"zh-Hans-HK", L::ZHS},
        {"zh-TW", L::ZHT},
        {"zh-Hant", L::ZHT},
        {"zh_HK", L::ZHT},
        {"ChineseTraditional", L::ZHT},
        {"Portuguese", L::PTBR},
        {"nl-NL", L::None},
        {"nl", L::None},
        {"", L::None},
        {"sv_SE@euro", L::None},
    };
    for (const auto& [device, expected] : cases)
        EXPECT_EQ(LocalizationService::MapSystemLanguage(device), expected) << device;
}

TEST(LocalizationServiceMapping, DisplayNamesAreTheLanguageTable) {
    // These positions are also the numbers written to the preferences, so reordering the languages
    // would change the meaning of choices already stored. Values outside the table, here 13 and
    // -1, read as NONE.
    const std::pair<int, const char*> cases[] = {
        {0, "ENGLISH"},   {1, "POLSKI"},     {2, "DEUTSCH"}, {3, "FRANÇAIS"}, {4, "ESPAÑOL"},
        {5, "PORTUGUÊS"}, {6, "繁體中文"}, {7, "한국어"},  {8, "Русский"},  {9, "日本語"},
        {10, "ITALIANO"}, {11, "中文简体"},  {12, "NONE"},   {13, "NONE"},    {-1, "NONE"},
    };
    for (const auto& [value, name] : cases)
        EXPECT_EQ(LocalizationService::GetLanguageText(L(value)), name) << value;
}

TEST_F(LocalizationServiceTest, FirstStartOnABrazilianDeviceStoresPortugueseAndUsesItsTexts) {
    Boot("pt-BR");
    auto& service = Start(L::en_US, {L::en_US, L::PTBR, L::DE});
    // Nothing was stored before Init, so pt-BR maps to Portuguese and is written as 5. It is in
    // the supported list, so the English default is not used.
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(service.CurrentLanguage(), L::PTBR);
    EXPECT_EQ(service.GetLocalizedText("score_header"), "Placar");
}

TEST_F(LocalizationServiceTest, FirstStartOnADutchDeviceStoresNoneAndUsesTheDefault) {
    Boot("nl-NL");
    auto& service = Start(L::DE, {L::en_US, L::PTBR, L::DE});
    // Dutch has no table language, so 12 is stored and not the default. As None is not in the
    // supported list, reading it back gives German, the default passed to Init.
    EXPECT_EQ(Stored(), 12);
    EXPECT_EQ(service.ManualLanguage(), L::DE);
    EXPECT_EQ(service.CurrentLanguage(), L::DE);
    EXPECT_EQ(service.GetLocalizedText("score_header"), "Punkte");
}

TEST_F(LocalizationServiceTest, AStoredChoiceWinsOverTheDeviceAndIsKept) {
    Boot("de-DE");
    // Written before Start so that Init finds a choice and does not store the German device
    // language over it.
    _storage->SetInt(LocalizationService::saveKey, 5);
    auto& service = Start(L::en_US, {L::en_US, L::PTBR, L::DE});
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(service.CurrentLanguage(), L::PTBR);
}

TEST_F(LocalizationServiceTest, StoredLanguagesThatAreNotSupportedReadAsTheDefault) {
    struct Case {
        const char* what;
        int stored;
        // A valid language that is merely unsupported falls back silently; a number that is no
        // language at all is logged as well.
        bool reported; // an error naming the key
    };
    const Case cases[] = {
        {"a language that is not supported (KO)", 7, false},
        {"None, not supported", 12, false},
        {"a number past the last language", 99, true},
        {"a negative number", -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot("pt-BR");
        _storage->SetInt(LocalizationService::saveKey, c.stored);
        // Opened before Init so that an error raised there is counted too.
        engine::ScopedLogCapture log;
        // A new service for each case, so that one case's report cannot silence the next one's.
        LocalizationService service;
        service.Init(*_storage, _table, L::DE, {L::en_US, L::PTBR, L::DE}, _host->GetEngine());
        EXPECT_EQ(service.ManualLanguage(), L::DE);
        EXPECT_EQ(service.CurrentLanguage(), L::DE);
        EXPECT_EQ(service.GetLocalizedText("YES"), "Ja");
        EXPECT_EQ(Stored(), c.stored) << "reading must not rewrite the player's choice";
        EXPECT_EQ(log.Sink().Contains(engine::LogLevel::Error, "vlm.language.current"), c.reported);
        // One more read after the checks above; the error count must still not pass one.
        service.CurrentLanguage();
        EXPECT_LE(log.Sink().Count(engine::LogLevel::Error), 1u) << "reported once, not at every look-up";
    }
}

TEST_F(LocalizationServiceTest, AStoredTextInsteadOfANumberReadsAsTheDefault) {
    Boot("pt-BR");
    _storage->SetString(LocalizationService::saveKey, "PTBR");
    auto& service = Start(L::DE, {L::en_US, L::PTBR, L::DE});
    EXPECT_EQ(service.CurrentLanguage(), L::DE);
}

// With None in the supported list, a stored 12 is a valid choice meaning "as the device": de-AT
// resolves to German although the default is English.
TEST_F(LocalizationServiceTest, StoredNoneFollowsTheDeviceWhenNoneIsSupported) {
    Boot("de-AT");
    _storage->SetInt(LocalizationService::saveKey, 12);
    auto& service = Start(L::en_US, {L::en_US, L::DE, L::None});
    EXPECT_EQ(service.CurrentLanguage(), L::DE);
}

TEST_F(LocalizationServiceTest, SettingTheLanguageStoresItAndRaisesTheChangeOnce) {
    Boot("en-US");
    auto& service = Start(L::en_US, {L::en_US, L::PTBR, L::DE});
    int changes = 0;
    Callback<> counter([&] { ++changes; });
    service.OnLanguageChange.Add(counter);
    service.SetCurrentLanguage(L::DE);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(service.CurrentLanguage(), L::DE);
    EXPECT_EQ(service.GetLocalizedText("YES"), "Ja");
    // Changes the language that look-ups use but raises no event, so the counter stays at 1 while
    // the text already comes out in Portuguese.
    service.SetManualLanguage(L::PTBR);
    EXPECT_EQ(changes, 1) << "only CurrentLanguage announces the change";
    EXPECT_EQ(service.GetLocalizedText("YES"), "Sim");
    // The counter is local and the service is a fixture member that outlives it, so it is taken
    // off the event before it goes away.
    service.OnLanguageChange.Remove(counter);
}

TEST_F(LocalizationServiceTest, LookUps) {
    Boot("en");
    engine::ScopedLogCapture log;
    auto& service = Start(L::en_US, {L::en_US, L::PTBR, L::DE});
    // An unknown code comes back marked, which makes it visible on screen. A given fallback
    // replaces that marker, but an empty code gives an empty text even when there is a fallback.
    EXPECT_EQ(service.GetLocalizedText("missing"), "[no code]missing");
    EXPECT_EQ(service.GetLocalizedText(""), "");
    EXPECT_EQ(service.GetLocalizedText("missing", L::DE), "[no code]missing");
    EXPECT_EQ(service.GetLocalizedText("missing", "fallback"), "fallback");
    EXPECT_EQ(service.GetLocalizedText("", "fallback"), "");
    EXPECT_EQ(service.GetLocalizedText("YES", L::DE, "fallback"), "Ja");
    // None has no text of its own, so a known code yields an empty text and not the marker.
    EXPECT_EQ(service.GetLocalizedText("YES", L::None), "");
    // The two characters backslash and n in the table become a real line break at look-up, for the
    // current language and for an explicit one.
    EXPECT_EQ(service.GetLocalizedText("two_lines"), "first\nsecond");
    EXPECT_EQ(service.GetLocalizedText("two_lines", L::DE), "erste\nzweite");
    EXPECT_EQ(service.GetLocalizedText("two_lines", L::PTBR), "") << "an untranslated text is empty";
}

TEST_F(LocalizationServiceTest, TheFirstRecordOfACodeWinsAndTheRepeatIsReported) {
    Boot("en");
    // Index 3 lies behind the first YES at index 1 and the record without a code at index 2. The
    // warning's path counts raw table positions, hence /localizations/3.
    _table.localizations.insert(_table.localizations.begin() + 3,
                                Record("YES", "Yes again", "Sim de novo", "Ja wieder"));
    engine::ScopedLogCapture log;
    auto& service = Start(L::en_US, {L::en_US, L::PTBR, L::DE});
    EXPECT_EQ(service.GetLocalizedText("YES"), "Yes");
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Warning, "/localizations/3/code: code \"YES\" appears again"));
    // Tags come in table order; the repeated code is listed once and the record without a code is
    // left out.
    EXPECT_EQ(service.Tags(),
              (std::vector<std::string>{"score_header", "YES", "two_lines", "level_number", "bad_format"}));
}

TEST_F(LocalizationServiceTest, TheMapFollowsTheTableOnlyWhenRecalculated) {
    Boot("en");
    auto& service = Start(L::en_US, {L::en_US});
    // The map holds its own copy of the texts, so neither the changed record nor the added one
    // shows until the recalculation below.
    _table.localizations.front().textEN_US = "Changed";
    _table.localizations.push_back(Record("new_code", "New"));
    EXPECT_EQ(service.GetLocalizedText("score_header"), "Score");
    EXPECT_EQ(service.GetLocalizedText("new_code"), "[no code]new_code");
    service.RecalculateLocalizationDictionary();
    EXPECT_EQ(service.GetLocalizedText("score_header"), "Changed");
    EXPECT_EQ(service.GetLocalizedText("new_code"), "New");
}

TEST_F(LocalizationServiceTest, FormattedTexts) {
    Boot("pt-BR");
    engine::ScopedLogCapture log;
    auto& service = Start(L::en_US, {L::en_US, L::PTBR});
    // The Portuguese text "Nível {0}" takes 7 as argument 0. An empty or unknown code behaves as
    // in a plain look-up and logs no error.
    EXPECT_EQ(service.GetLocalizedTextFormatted("level_number", 7), "Nível 7");
    EXPECT_EQ(service.GetLocalizedTextFormatted("", 7), "");
    EXPECT_EQ(service.GetLocalizedTextFormatted("missing", 7), "[no code]missing");
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);

    // The record bad_format has no Portuguese text, so English must be current to reach its "{1}".
    // With one argument that index does not exist, so the raw text is shown and the error names
    // language and code.
    service.SetCurrentLanguage(L::en_US);
    EXPECT_EQ(service.GetLocalizedTextFormatted("bad_format", 7), "Level {1}") << "shown unformatted";
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "the en_US text of code \"bad_format\""));
}

} // namespace
} // namespace Velmora
