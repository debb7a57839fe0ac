/*
 * Looks up translated texts by code and decides which language they are in. Initialize connects
 * the service to its storage and table, stores a language on first use and builds the code
 * dictionary. CurrentLanguage reads the stored number again each time it is called, so a language
 * change needs no rebuilding of the dictionary. The GetLocalizedText overloads lead to one that
 * calls Find and picks the text, and FormatLocalized fills in arguments on top of that.
 */
#include "game/services/localization/LocalizationService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/PageLanguage.h"

namespace Velmora {
namespace {

void NothingToDo() {}

std::string Lowercase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "zh_Hant-TW.UTF-8" → {"zh", "hant", "tw"}.
std::vector<std::string> Subtags(std::string_view deviceLanguage) {
    std::string code = Lowercase(deviceLanguage.substr(0, deviceLanguage.find_first_of(".@")));
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = code.find_first_of("-_", start);
        // For the last part `end` is npos, and substr clamps the huge count. An empty input still
        // yields one empty part, so MapSystemLanguage can call front().
        parts.push_back(code.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The first telling subtag wins: "zh-Hans-HK" is simplified although "hk" alone means traditional.
// Bare "zh" and "zh-CN" match nothing and fall to ZHS. Index 0 is the primary subtag and is
// skipped.
Language MapChinese(const std::vector<std::string>& subtags) {
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        const std::string& s = subtags[i];
        if (s == "hant" || s == "tw" || s == "hk" || s == "mo") return Language::ZHT;
        if (s == "hans") return Language::ZHS;
    }
    return Language::ZHS;
}

bool IsLanguage(int value) {
    return value >= 0 && value <= static_cast<int>(Language::None);
}

std::string ReplaceEscapedLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

LocalizationService::LocalizationService() {
    OnLanguageChange.Add(&NothingToDo);
}

void LocalizationService::Init(IStorageService& storageService, LocalizationStorage& localizationStorage,
                               Language fallback, const std::vector<Language>& supported, engine::Engine& engine) {
    // Set before Initialize, whose last step resolves the current language with these two members.
    defaultLanguage = fallback;
    supportedLanguages = supported;
    Initialize(storageService, localizationStorage, engine.DeviceLanguage());
}

void LocalizationService::Initialize(IStorageService& storageService, LocalizationStorage& localizationStorage,
                                     std::string deviceLanguage) {
    _storageService = &storageService;
    _localizationStorage = &localizationStorage;
    _deviceLanguage = std::move(deviceLanguage);
    _storageService->SetDontSync(saveKey);
    // Runs only while no language is stored, so a later change of the device language does not
    // override an earlier choice. The mapping may give None, which is stored too.
    if (!_storageService->HasKey(saveKey)) SetManualLanguage(MapSystemLanguage(_deviceLanguage));
    RecalculateLocalizationDictionary();
    engine::TellPageLanguage(LanguageTag(CurrentLanguage()));
}

// Compares the primary subtag alone, except for Chinese, so "pt-PT" gives PTBR and "en-GB" gives
// en_US. supportedLanguages is not consulted here; SupportedLanguage does that when the language
// is read.
Language LocalizationService::MapSystemLanguage(std::string_view deviceLanguage) {
    const std::vector<std::string> subtags = Subtags(deviceLanguage);
    const std::string& primary = subtags.front();
    if (primary == "zh" || primary == "chinese" || primary == "chinesesimplified") return MapChinese(subtags);
    if (primary == "chinesetraditional") return Language::ZHT;
    static const std::pair<const char*, Language> codes[] = {
        {"en", Language::en_US},        {"english", Language::en_US}, {"fr", Language::FR},
        {"french", Language::FR},       {"de", Language::DE},         {"german", Language::DE},
        {"it", Language::IT},           {"italian", Language::IT},    {"ja", Language::JA},
        {"japanese", Language::JA},     {"ko", Language::KO},         {"korean", Language::KO},
        {"pl", Language::PL},           {"polish", Language::PL},     {"pt", Language::PTBR},
        {"portuguese", Language::PTBR}, {"ru", Language::RU},         {"russian", Language::RU},
        {"es", Language::ES},           {"spanish", Language::ES},
    };
    for (const auto& [code, language] : codes)
        if (primary == code) return language;
    return Language::None;
}

// An unsupported choice is replaced on reading and stays in storage. With {en_US, PL} supported
// and en_US as default, a stored KO or None gives en_US.
Language LocalizationService::SupportedLanguage(Language lang) const {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), lang) != supportedLanguages.end()
               ? lang
               : defaultLanguage;
}

Language LocalizationService::ManualLanguage() const {
    VLM_ASSERT(_storageService, "LocalizationService used before it was injected");
    const int stored = _storageService->GetInt(saveKey, static_cast<int>(defaultLanguage));
    // Remembers the value last reported, because this runs at each look-up in the current language
    // and would otherwise log the same error every time.
    if (!IsLanguage(stored) && _reportedStoredValue != stored) {
        _reportedStoredValue = stored;
        engine::Log::Error("Stored language: key \"{}\" holds {}, which is not a language; {} is used",
                           saveKey, stored, GetLanguageText(defaultLanguage));
    }
    return SupportedLanguage(static_cast<Language>(stored));
}

void LocalizationService::SetManualLanguage(Language language) {
    VLM_ASSERT(_storageService, "LocalizationService used before it was injected");
    _storageService->SetInt(saveKey, static_cast<int>(language));
}

Language LocalizationService::CurrentLanguage() const {
    const Language manual = ManualLanguage();
    if (manual != Language::None) return SupportedLanguage(manual);
    const Language device = MapSystemLanguage(_deviceLanguage);
    return device == Language::None ? defaultLanguage : SupportedLanguage(device);
}

void LocalizationService::SetCurrentLanguage(Language language) {
    // Stored first, since CurrentLanguage reads the storage again. The page gets the resolved
    // language, which differs from `language` when that is not supported. The event is raised
    // last, and even if the language did not change.
    SetManualLanguage(language);
    engine::TellPageLanguage(LanguageTag(CurrentLanguage()));
    OnLanguageChange.Invoke();
}

const char* LocalizationService::LanguageTag(Language language) {
    switch (language) {
    case Language::PL: return "pl";
    case Language::DE: return "de";
    case Language::FR: return "fr";
    case Language::ES: return "es";
    case Language::PTBR: return "pt-BR";
    case Language::ZHT: return "zh-Hant";
    case Language::KO: return "ko";
    case Language::RU: return "ru";
    case Language::JA: return "ja";
    case Language::IT: return "it";
    case Language::ZHS: return "zh-Hans";
    case Language::en_US:
    case Language::None: break;
    }
    return "en";
}

std::string LocalizationService::GetLanguageText(Language language) {
    switch (language) {
    case Language::en_US:
        return "ENGLISH";
    case Language::PL:
        return "POLSKI";
    case Language::DE:
        return "DEUTSCH";
    case Language::FR:
        return "FRANÇAIS";
    case Language::ES:
        return "ESPAÑOL";
    case Language::PTBR:
        return "PORTUGUÊS";
    case Language::ZHT:
        return "繁體中文";
    case Language::KO:
        return "한국어";
    case Language::RU:
        return "Русский";
    case Language::JA:
        return "日本語";
    case Language::IT:
        return "ITALIANO";
    case Language::ZHS:
        return "中文简体";
    case Language::None:
        break;
    }
    return "NONE";
}

void LocalizationService::RecalculateLocalizationDictionary() {
    VLM_ASSERT(_localizationStorage, "LocalizationService used before it was injected");
    // Starts a new map, which makes pointers obtained earlier from Find invalid. The records are
    // copied into it, so later edits of the storage show only after another call.
    _localizations.emplace();
    _codes.clear();
    const auto& records = _localizationStorage->localizations;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LocalizationElement& element = records[i];
        if (element.code.empty()) continue;
        // emplace keeps the first record of a code. Codes YES, NO, YES give one warning, for index
        // 2, and _codes holds YES, NO in table order.
        if (!_localizations->emplace(element.code, element).second) {
            const std::string& file = _localizationStorage->SourceFile();
            engine::Log::Warning(
                "{}: /localizations/{}/code: code \"{}\" appears again; the first record is used",
                file.empty() ? "translation table" : file, i, element.code);
            continue;
        }
        _codes.push_back(element.code);
    }
}

const LocalizationElement* LocalizationService::Find(std::string_view code) {
    if (!_localizations) RecalculateLocalizationDictionary();
    auto it = _localizations->find(code);
    return it == _localizations->end() ? nullptr : &it->second;
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language,
                                                  std::string_view defaultText) {
    const LocalizationElement* element = Find(code);
    // `defaultText` covers a missing code only: a known code whose text is empty gives an empty
    // string. The default is returned as it is, without line-break replacement.
    if (!element) return std::string(defaultText);
    return ReplaceEscapedLineBreaks(element->Localize(language));
}

std::string LocalizationService::GetLocalizedText(std::string_view code, std::string_view defaultText) {
    if (code.empty()) return {};
    return GetLocalizedText(code, CurrentLanguage(), defaultText);
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language) {
    // A missing code shows up as the prefix followed by the code. An empty code gives the prefix
    // alone here, unlike in the overloads that use the current language.
    return GetLocalizedText(code, language, MissingCodePrefix + std::string(code));
}

std::string LocalizationService::GetLocalizedText(std::string_view code) {
    if (code.empty()) return {};
    return GetLocalizedText(code, CurrentLanguage());
}

std::string LocalizationService::FormatLocalized(std::string_view code, fmt::format_args arguments) {
    if (code.empty()) return {};
    std::string text = GetLocalizedText(code);
    try {
        // For "LEVEL {0}" and the argument 7 this gives "LEVEL 7". A text that asks for {1} with
        // one argument throws, and the caller gets it unformatted, placeholders included.
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& e) {
        engine::Log::Error(
            "Translation table: the {} text of code \"{}\" does not fit its arguments ({}): \"{}\"",
            LocalizationElement::LanguageName(CurrentLanguage()), code, e.what(), text);
        return text;
    }
}

std::vector<std::string> LocalizationService::Tags() {
    // _codes is filled together with the map, so a missing map means the list has not been built
    // yet.
    if (!_localizations) RecalculateLocalizationDictionary();
    return _codes;
}

} // namespace Velmora
