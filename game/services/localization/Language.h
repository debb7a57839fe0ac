#pragma once
// The languages of the translation table. Stored (under "vlm.language.current") as the member's
// number, so the values never change; None (12) means "no language chosen". LocalizationService
// exposes it as LocalizationService::Language.

#include <cstdint>

namespace Velmora {

enum class Language : std::int32_t {
    en_US = 0,
    PL = 1,
    DE = 2,
    FR = 3,
    ES = 4,
    PTBR = 5,
    ZHT = 6,
    KO = 7,
    RU = 8,
    JA = 9,
    IT = 10,
    ZHS = 11,
    None = 12,
};

// The number of real languages (en_US ... ZHS); None is not one of them.
inline constexpr int LanguageCount = 12;

} // namespace Velmora
