#pragma once
// One record of the translation table: a code and its text in each of the twelve languages.
// Texts may hold the two characters backslash and n, which look-ups turn into a line break.
// Plain data: the importer tool builds these without the engine.

#include <array>
#include <string>
#include <string_view>

#include "game/services/localization/Language.h"

namespace Velmora {

struct LocalizationElement {
    std::string code;
    std::string textEN_US;
    std::string textZHT;
    std::string textPL;
    std::string textDE;
    std::string textFR;
    std::string textES;
    std::string textPTBR;
    std::string textKO;
    std::string textRU;
    std::string textJA;
    std::string textIT;
    std::string textZHS;

    // The text of `language`, as stored (backslash-n not replaced); empty for None and for values
    // that are not a language.
    const std::string& Localize(Language language) const;
    // Sets the text of `language`; does nothing for None and for values that are not a language.
    void SetText(Language language, std::string value);

    bool operator==(const LocalizationElement&) const = default;

    // The text fields in record order (after `code`), with the language each one holds and the
    // language's member name ("en_US", "PTBR" ...), which is also its column name in the CSV export.
    struct TextField {
        Language language;
        const char* languageName;
        const char* fieldName;
        std::string LocalizationElement::*member;
    };
    static const std::array<TextField, LanguageCount>& TextFields();
    // The member name of a language ("en_US" ... "ZHS", "None"); "None" for values that are not one.
    static std::string_view LanguageName(Language language);
};

} // namespace Velmora
