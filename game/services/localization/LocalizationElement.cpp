/*
 * Reaches the texts of a record by language through one static table, which pairs each language
 * with its names and a pointer to the member that holds its text. Reading, writing and naming all
 * search that table, so they agree on what counts as a language.
 */
#include "game/services/localization/LocalizationElement.h"

namespace Velmora {
namespace {

// Localize returns a reference, so the empty text has to outlive the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const LocalizationElement::TextField* FieldOf(Language language) {
    for (const auto& field : LocalizationElement::TextFields())
        if (field.language == language) return &field;
    return nullptr;
}

} // namespace

const std::array<LocalizationElement::TextField, LanguageCount>& LocalizationElement::TextFields() {
    // The order here is the order of the fields in the written table. It differs from the enum's
    // numbers (ZHT is 6 but stands second), so entries are found by search, not by index. With
    // fewer entries than LanguageCount this would still compile, leaving null names and members at
    // the end.
    static const std::array<TextField, LanguageCount> fields{{
        {Language::en_US, "en_US", "textEN_US", &LocalizationElement::textEN_US},
        {Language::ZHT, "ZHT", "textZHT", &LocalizationElement::textZHT},
        {Language::PL, "PL", "textPL", &LocalizationElement::textPL},
        {Language::DE, "DE", "textDE", &LocalizationElement::textDE},
        {Language::FR, "FR", "textFR", &LocalizationElement::textFR},
        {Language::ES, "ES", "textES", &LocalizationElement::textES},
        {Language::PTBR, "PTBR", "textPTBR", &LocalizationElement::textPTBR},
        {Language::KO, "KO", "textKO", &LocalizationElement::textKO},
        {Language::RU, "RU", "textRU", &LocalizationElement::textRU},
        {Language::JA, "JA", "textJA", &LocalizationElement::textJA},
        {Language::IT, "IT", "textIT", &LocalizationElement::textIT},
        {Language::ZHS, "ZHS", "textZHS", &LocalizationElement::textZHS},
    }};
    return fields;
}

std::string_view LocalizationElement::LanguageName(Language language) {
    const TextField* field = FieldOf(language);
    return field ? field->languageName : "None";
}

const std::string& LocalizationElement::Localize(Language language) const {
    const TextField* field = FieldOf(language);
    return field ? this->*(field->member) : EmptyText();
}

void LocalizationElement::SetText(Language language, std::string value) {
    if (const TextField* field = FieldOf(language)) this->*(field->member) = std::move(value);
}

} // namespace Velmora
