#pragma once
// Upper-casing of UTF-8 text for labels, independent of the process locale. Covers the scripts of
// the translation table that have case: Latin (ASCII, Latin-1, Latin Extended-A: Polish, German,
// French, Spanish, Portuguese, Italian), Greek and Cyrillic (Russian). Characters without a single
// upper-case form (ß, CJK, Hangul, kana) and malformed bytes are kept as they are.

#include <string>
#include <string_view>

namespace Velmora {

class TextCase {
public:
    static std::string ToUpper(std::string_view text);
    // As ToUpper, but markup tags ("<color=#ff8800>", "</b>": from a '<' to the next '>') are kept as
    // they are: rich text tags are lower-case.
    static std::string ToUpperOutsideTags(std::string_view text);
    // The upper-case code point of `c` (itself when it has none).
    static char32_t ToUpper(char32_t c);
};

} // namespace Velmora
