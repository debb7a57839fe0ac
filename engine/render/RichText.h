#pragma once
// Splits a UI text into runs of one style. With markup on, the tags <b>, <i>, <color=#RRGGBB[AA]> (or a
// colour name: white, black, red, green, blue, yellow, orange, cyan, magenta, grey), <size=N> and their
// closing tags set the style and are not shown; anything else that looks like a tag is shown as written
// (the same rule as Text::PlainText). Text is decoded from UTF-8; malformed bytes become U+FFFD.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct TextRun {
    std::u32string text;
    Color color;
    float size = 14;
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, bool markup, const Color& color, float size);
    static std::u32string DecodeUtf8(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace engine
