/*
 * Upper-cases UTF-8 text without using the locale. The string version of ToUpper decodes one code
 * point at a time, maps it with the code point version and encodes the result again; a byte that
 * cannot be decoded is copied and the scan moves on by one. ToUpperOutsideTags cuts the text at
 * its markup tags and sends only the pieces between them through ToUpper.
 */
#include "game/services/localization/TextCase.h"

namespace Velmora {
namespace {

// Decodes one well-formed UTF-8 sequence at `i`; returns its length, or 0 when malformed.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& out) {
    // Goes through unsigned char because plain char may be signed, which would make bytes from
    // 0x80 up negative in the comparisons and shifts.
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    std::size_t length = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 0;
    // Rejects a stray continuation byte and a sequence cut off by the end of the text, before the
    // loop below reads past that end.
    if (length == 0 || s.size() - i < length) return 0;
    out = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: é is C3 A9, so 3 shifted by six, plus 0x29, gives
        // 0xE9.
        out = (out << 6) | (b(k) & 0x3F);
    }
    return length;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t TextCase::ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;                                // micro sign → Greek Mu
    if ((c >= 0xE0 && c <= 0xFE) && c != 0xF7) return c - 0x20; // à..þ except ÷
    if (c == 0xFF) return 0x178;                                // ÿ
    // Latin Extended-A: upper/lower pairs on even/odd code points, with the runs that start odd.
    if (c >= 0x100 && c <= 0x137) return (c % 2 == 1) ? c - 1 : c;
    // Here the lower-case letters are the even ones: 0x13A becomes 0x139. The neighbours 0x138 and
    // 0x149 lie outside the ranges and stay unchanged.
    if (c >= 0x139 && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x14A && c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x179 && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x17F) return U'S'; // long s
    // Greek.
    if (c >= 0x3B1 && c <= 0x3C1) return c - 0x20;
    // Needs its own line, since subtracting 0x20 would give 0x3A2, which is not a letter; both
    // sigmas share the capital 0x3A3.
    if (c == 0x3C2) return 0x3A3; // final sigma
    if (c >= 0x3C3 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // Pairs here have the capital on the even code point, except in 0x4C1 to 0x4CE, where it is
    // odd. The excluded values are a sign and combining marks, which have no case.
    if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
        if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x4CF) return 0x4C0;
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

std::string TextCase::ToUpper(std::string_view text) {
    std::string out;
    // No mapping needs more bytes than its source, so this capacity is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        std::size_t length = Decode(text, i, c);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        Encode(ToUpper(c), out);
        i += length;
    }
    return out;
}

std::string TextCase::ToUpperOutsideTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // A '<' that is never closed is not a tag, so the whole remainder is upper-cased: "a < b"
        // gives "A < B".
        if (close == std::string_view::npos) {
            out += ToUpper(text.substr(i));
            break;
        }
        // For "<b>hi</b>" the first round copies "<b>", the second adds "HI" and "</b>". Cutting
        // at '<' and '>' cannot split a character, as ASCII bytes do not occur inside multi-byte
        // UTF-8 sequences.
        out += ToUpper(text.substr(i, open - i));
        out += text.substr(open, close - open + 1);
        i = close + 1;
    }
    return out;
}

} // namespace Velmora
