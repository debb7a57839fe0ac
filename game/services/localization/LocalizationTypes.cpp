/*
 * Describes the localisation classes to the engine's type registry, pairing authored names with
 * enum values and member pointers. The language names and the text fields are not spelled out
 * here: both are read from LocalizationElement, so the table record and the registry share one
 * list.
 */
#include "game/services/localization/LocalizationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/services/localization/LocalizationInstaller.h"
#include "game/services/localization/LocalizationStorage.h"
#include "game/services/localization/LocalizeLabel.h"

namespace Velmora {

void RegisterLocalizationTypes(engine::TypeRegistry& r) {
    std::vector<std::pair<std::string, Language>> languages;
    // The bound is inclusive, so None can be authored as well. The loop relies on None being the
    // highest value and on the values running from 0 without gaps.
    for (int value = 0; value <= static_cast<int>(Language::None); ++value) {
        auto language = static_cast<Language>(value);
        languages.emplace_back(LocalizationElement::LanguageName(language), language);
    }
    r.Enum<Language>("Language", std::move(languages));

    auto element =
        r.Record<LocalizationElement>("LocalizationElement").Field("code", &LocalizationElement::code);
    // A text field added to TextFields() is registered here without a further edit.
    for (const auto& field : LocalizationElement::TextFields())
        element.Field(field.fieldName, field.member);

    r.Asset<LocalizationStorage>("LocalizationStorage")
        .Field("localizations", &LocalizationStorage::localizations)
        .UniqueBy("code");
    r.Asset<LocalizationInstaller>("LocalizationInstaller")
        .Field("defaultLanguage", &LocalizationInstaller::defaultLanguage)
        .Field("supportedLanguages", &LocalizationInstaller::supportedLanguages)
        .NonEmpty()
        .Field("localizationStorage", &LocalizationInstaller::localizationStorage);
    r.Component<LocalizeLabel>("LocalizeLabel")
        .Field("uppercaseMode", &LocalizeLabel::uppercaseMode)
        .Field("richTextComponent", &LocalizeLabel::richTextComponent);
}

} // namespace Velmora
