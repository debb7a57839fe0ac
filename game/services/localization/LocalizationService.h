#pragma once
// Looks texts up by code in the translation table, in the player's language.
//
// The language: at the first start (no "vlm.language.current" stored) the device language is mapped
// (MapSystemLanguage) and stored, None included; from then on the stored language is used, read
// through SupportedLanguage, so a stored language that is not supported (or a stored number that
// is no language) reads as the default language. Setting CurrentLanguage stores the choice and
// raises OnLanguageChange, after which labels translate themselves again.
//
// Look-ups: a code missing from the table gives "[no code]" + code (or the caller's default text),
// an empty code gives empty text; the two characters backslash and n become a line break.
//
// Bound by LocalizationInstaller (one instance per container); Init is the injection method. The
// device language is the injected engine's (Engine::DeviceLanguage). Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h" // injected by type: complete here

#include "game/common/events/BetterEvent.h"
#include "game/shared/storage/IStorageService.h"
#include "game/shared/storage/SaveKeys.h"
#include "game/services/localization/Language.h"
#include "game/services/localization/LocalizationElement.h"
#include "game/services/localization/LocalizationStorage.h"

namespace Velmora {

class LocalizationService {
public:
    using Language = Velmora::Language;

    static constexpr const char* saveKey = SaveKeys::languageCurrent;
    static constexpr const char* MissingCodePrefix = "[no code]";

    // Raised after CurrentLanguage was set; starts with one handler that does nothing.
    BetterEvent<> OnLanguageChange;

    // Injected: the language used when the stored one is not supported, and the supported ones.
    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages;

    LocalizationService();

    // Injection: keeps the languages and the engine's device language, then Initialize.
    void Init(IStorageService& storageService, LocalizationStorage& localizationStorage,
              Language defaultLanguage, const std::vector<Language>& supportedLanguages, engine::Engine& engine);
    // Keeps both (they must outlive the service), marks the key device-only, stores the mapped device
    // language when nothing is stored yet, and builds the code map.
    void Initialize(IStorageService& storageService, LocalizationStorage& localizationStorage,
                    std::string deviceLanguage);

    // A device language code as the platform reports it ("en", "pt-BR", "zh-Hant-TW", "nl_NL", any
    // case) → its Language; None for any language the table has no texts for.
    static Language MapSystemLanguage(std::string_view deviceLanguage);
    // `lang` when it is supported, otherwise the default language.
    Language SupportedLanguage(Language lang) const;

    // The stored choice through SupportedLanguage (absent: the default language).
    Language ManualLanguage() const;
    void SetManualLanguage(Language language);
    // The language texts are shown in: the device language (mapped, supported) when the stored choice
    // is None, otherwise ManualLanguage.
    Language CurrentLanguage() const;
    void SetCurrentLanguage(Language language);

    // The language's tag for the browser's page ("en", "pt-BR", "zh-Hant" ...); "en" for None.
    static const char* LanguageTag(Language language);

    // Display name: "ENGLISH", "POLSKI" ...; "NONE" for None and anything that is not a language.
    static std::string GetLanguageText(Language language);

    // Rebuilds the code map from the table (the first record of a code wins; empty codes are skipped).
    void RecalculateLocalizationDictionary();

    std::string GetLocalizedText(std::string_view code);
    std::string GetLocalizedText(std::string_view code, Language language);
    std::string GetLocalizedText(std::string_view code, std::string_view defaultText);
    std::string GetLocalizedText(std::string_view code, Language language, std::string_view defaultText);
    // The text of GetLocalizedText(code) as a format string ("{0}", "{1}" ...; fmt syntax) applied to
    // the arguments. A text that does not fit the arguments is logged (code, language, problem) and
    // shown unformatted.
    template <typename... Args>
    std::string GetLocalizedTextFormatted(std::string_view code, const Args&... arguments) {
        return FormatLocalized(code, fmt::make_format_args(arguments...));
    }

    // Every code of the map, in table order.
    std::vector<std::string> Tags();

private:
    const LocalizationElement* Find(std::string_view code);
    std::string FormatLocalized(std::string_view code, fmt::format_args arguments);

    IStorageService* _storageService = nullptr;
    LocalizationStorage* _localizationStorage = nullptr;
    std::string _deviceLanguage;
    // Copies of the records, so a table edited later cannot leave the map dangling.
    std::optional<std::map<std::string, LocalizationElement, std::less<>>> _localizations;
    std::vector<std::string> _codes; // the map's keys in table order
    mutable std::optional<int> _reportedStoredValue;
};

} // namespace Velmora
