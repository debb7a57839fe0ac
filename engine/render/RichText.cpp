/*
 * Splits text with simple markup into runs that share one colour, size and style. Parse scans the
 * bytes once, keeping stacks of colours and sizes and depth counters for bold and italic, and
 * flushes the collected bytes as a run before a tag changes the style. DecodeUtf8 turns each run
 * into code points, and ParseColor reads the value of a colour tag.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <cstdlib>

namespace engine {

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The leading bits tell how many bytes follow: 0xC3 starts with 110, so one does. A stray
        // continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text is replaced too. Only one byte is skipped, so
        // decoding picks up again at the very next one.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits: for 0xC3 0xA9 it leaves 3, and 3 shifted by 6 joined
        // with 0x29 gives 0xE9.
        char32_t cp = extra == 0 ? c : static_cast<char32_t>(c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // from_chars stops quietly at the first character that is no hex digit, so the end is
        // checked as well: "12345G" fails here.
        if (error != std::errc() || end != hex.data() + hex.size()) return false;
        // Six digits get full alpha, FF8000 becoming FF8000FF, so both lengths unpack the same
        // way.
        if (hex.size() == 6) value = (value << 8) | 0xFF;
        out = {static_cast<float>((value >> 24) & 0xFF) / 255.0f, static_cast<float>((value >> 16) & 0xFF) / 255.0f,
               static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f};
        return true;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {{"white", {1, 1, 1}},      {"black", {0, 0, 0}},      {"red", {1, 0, 0}},
                                  {"green", {0, 0.5f, 0}},   {"lime", {0, 1, 0}},       {"blue", {0, 0, 1}},
                                  {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.65f, 0}}, {"cyan", {0, 1, 1}},
                                  {"magenta", {1, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}}};
    for (const Named& n : names)
        if (v == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, bool markup, const Color& color, float size) {
    std::vector<TextRun> runs;
    // The base colour and size stay at the bottom of their stacks, so surplus closing tags change
    // nothing and back() always has a value.
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    int bold = 0, italic = 0;
    std::string pending;
    auto flush = [&] {
        // Tags next to each other produce no empty runs.
        if (pending.empty()) return;
        runs.push_back({DecodeUtf8(pending), colors.back(), sizes.back(), bold > 0, italic > 0});
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (markup && text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b" || tag == "i") {
                    flush();
                    (tag == "b" ? bold : italic)++;
                } else if (tag == "/b" || tag == "/i") {
                    flush();
                    int& depth = tag == "/b" ? bold : italic;
                    if (depth > 0) --depth;
                } else if (tag == "/color" || tag == "/size") {
                    flush();
                    if (tag == "/color" && colors.size() > 1) colors.pop_back();
                    if (tag == "/size" && sizes.size() > 1) sizes.pop_back();
                } else if (tag.substr(0, 6) == "color=") {
                    Color c;
                    handled = ParseColor(tag.substr(6), c);
                    if (handled) {
                        flush();
                        // Alpha is multiplied by that of the base colour, so fading the whole text
                        // fades its coloured parts too: 0.5 in the tag and 0.5 in the base give
                        // 0.25.
                        colors.push_back(c.WithAlpha(c.a * color.a));
                    }
                } else if (tag.substr(0, 5) == "size=") {
                    std::string value(tag.substr(5));
                    char* end = nullptr;
                    float s = std::strtof(value.c_str(), &end);
                    // The whole value has to be a positive number; "12px" stops at the p and is
                    // not handled.
                    handled = end && *end == '\0' && !value.empty() && s > 0;
                    if (handled) {
                        flush();
                        sizes.push_back(s);
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    // Jumps to the closing bracket, and the loop's increment steps past it.
                    i = close;
                    continue;
                }
            }
        }
        // Also reached by the opening bracket of a tag that was not handled: the rest of that tag
        // follows as plain characters, so it shows up in the text.
        pending.push_back(text[i]);
    }
    flush();
    return runs;
}

} // namespace engine
