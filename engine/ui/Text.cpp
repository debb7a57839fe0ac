/*
 * Removes markup from a text, estimates its size and tells the layout when that size may have
 * changed. PlainText and PreferredSize skip tags with the same test, so a change to one loop
 * belongs in the other too. SetText and SetMeasure mark the layout dirty at once, while
 * TakeLayoutChange finds direct writes to the public fields by comparing them with the values seen
 * last.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

// Takes what stands between the brackets. "color=red" and "/b" match, "bold" does not, because a
// longer tag needs '=' right after the name. The case of letters counts.
bool IsMarkupTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    static constexpr std::array<std::string_view, 4> names{"b", "i", "color", "size"};
    for (std::string_view name : names) {
        if (tag == name) return true;
        if (tag.size() > name.size() && tag.substr(0, name.size()) == name && tag[name.size()] == '=')
            return true;
    }
    return false;
}

std::function<Vector2(const Text&)>& Measure() {
    static std::function<Vector2(const Text&)> measure;
    return measure;
}

} // namespace

void Text::SetMeasure(std::function<Vector2(const Text&)> measure) {
    Measure() = std::move(measure);
    LayoutRebuilder::MarkLayoutDirty();
}

// Asking also stores the new values, so a second call returns false until something changes again.
// Color and alignment are left out since they do not affect the size.
bool Text::TakeLayoutChange() {
    bool changed = _seenText != text || _seenFont != font || _seenFontSize != fontSize ||
                   _seenLineSpacing != lineSpacing || _seenRichText != richText;
    if (!changed) return false;
    _seenText = text;
    _seenFont = font;
    _seenFontSize = fontSize;
    _seenLineSpacing = lineSpacing;
    _seenRichText = richText;
    return true;
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    LayoutRebuilder::MarkLayoutDirty();
}

std::string Text::PlainText() const {
    if (!richText) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            // An unclosed '<' or an unknown tag stays visible: "<b>Hi</b> <x>" becomes "Hi <x>".
            if (close != std::string::npos &&
                IsMarkupTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

Vector2 Text::PreferredSize() const {
    if (Measure()) return Measure()(*this);
    // Counted over the shown text in place (the layout asks often; no copy without the tags is made).
    std::size_t longest = 0, lines = 1, current = 0, shown = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (richText && c == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos && IsMarkupTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        ++shown;
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) { // count code points, not UTF-8 bytes
            ++current;
        }
    }
    // Line breaks count as shown, so a lone "\n" is two lines high, while a text of nothing but
    // tags has no size.
    if (shown == 0) return {0, 0};
    // The last line has no line break to close it.
    longest = std::max(longest, current);
    return {0.55f * fontSize * static_cast<float>(longest),
            1.2f * fontSize * lineSpacing * static_cast<float>(lines)};
}

} // namespace engine
