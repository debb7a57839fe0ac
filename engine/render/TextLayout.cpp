/*
 * Turns styled text runs into positioned glyph quads inside a rectangle whose origin is
 * bottom-left. Layout first measures characters and splits them into lines, then sizes the lines,
 * and finally places quads by alignment; measuring and placing both fetch glyphs from the shared
 * atlas. LayoutToFit repeats Layout with smaller sizes until the text fits or the smallest scale
 * is reached. Glyphs are fetched at whole pixel sizes, while results are in canvas units.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontAtlas.h"

namespace engine {
namespace {

// Characters in these ranges, largely East Asian scripts, allow a line break beside them without a
// space.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that must not begin a line (CJK and Latin closing punctuation).
bool IsClosing(char32_t c) {
    switch (c) {
    case U'!': case U'?': case U'.': case U',': case U':': case U';': case U')':
    case U'\u3001': case U'\u3002': case U'\uFF01': case U'\uFF0C': case U'\uFF1F': case U'\uFF1A':
    case U'\uFF1B': case U'\uFF09': case U'\u300D': case U'\u300F': case U'\u30FC':
        return true;
    default:
        return false;
    }
}

struct Item {
    char32_t c;
    const TextRun* run;
    int px;
    float advance; // canvas units
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    float height = 0; // the tallest run's line height
    float ascent = 0;
};

} // namespace

TextLayoutResult TextLayout::Layout(FontAtlas& atlas, const std::vector<TextRun>& runs, Vector2 rectSize,
                                    TextAnchor alignment, float lineSpacing, float pixelScale, bool wrap,
                                    bool breakWords) {
    TextLayoutResult result;
    // Read before any glyph is fetched, as fetching can reset the atlas and leave this result's
    // UVs out of date.
    result.generation = atlas.Generation();
    float scale = pixelScale > 0 ? pixelScale : 1;
    // Starts with one line, so empty text still has a height. A limit of 0 turns wrapping off.
    std::vector<Line> lines(1);
    float limit = wrap && rectSize.x > 0 ? rectSize.x : 0;

    auto finishLine = [&](Line& line) {
        line.width = 0;
        for (const Item& it : line.items) line.width += it.advance;
    };
    for (const TextRun& run : runs) {
        // At size 14 and scale 1.5 glyphs are fetched at 21 px; an advance of 12 px is then stored
        // as 8 canvas units.
        int px = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        for (char32_t c : run.text) {
            // Dropped so that "\r\n" makes one line break.
            if (c == '\r') continue;
            if (c == '\n') {
                lines.emplace_back();
                continue;
            }
            float advance = (c == '\t' ? 4 * atlas.Get(' ', px, run.bold).advance : atlas.Get(c, px, run.bold).advance) / scale;
            Line& line = lines.back();
            line.items.push_back({c, &run, px, advance});
            line.width += advance;
            // The half unit forgives rounding. A lone character wider than the limit stays on its
            // line, as there is nothing to split off.
            if (limit > 0 && line.width > limit + 0.5f && line.items.size() > 1) {
                // Break after the last space (or between wide characters), else inside the word only
                // when asked to: otherwise the word stays whole and the line overflows.
                std::size_t cut = 0;
                // Searches backwards for the latest allowed break. When "ab cd" overflows at d, k
                // = 3 finds the space before it: "ab" stays, without its trailing space, and "cd"
                // starts the next line.
                for (std::size_t k = line.items.size() - 1; k > 0; --k)
                    if (line.items[k - 1].c == ' ' ||
                        ((IsWide(line.items[k - 1].c) || IsWide(line.items[k].c)) && !IsClosing(line.items[k].c))) {
                        cut = k;
                        break;
                    }
                if (cut == 0) {
                    if (!breakWords) continue;
                    cut = line.items.size() - 1;
                    result.brokeWord = true;
                }
                Line next;
                next.items.assign(line.items.begin() + static_cast<std::ptrdiff_t>(cut), line.items.end());
                line.items.erase(line.items.begin() + static_cast<std::ptrdiff_t>(cut), line.items.end());
                while (!line.items.empty() && line.items.back().c == ' ') line.items.pop_back();
                finishLine(line);
                finishLine(next);
                lines.push_back(std::move(next));
            }
        }
    }
    float fallbackSize = runs.empty() ? 14 : runs.front().size;
    float total = 0, widest = 0;
    for (Line& line : lines) {
        finishLine(line);
        float tallest = 0;
        for (const Item& it : line.items) tallest = std::max(tallest, it.run->size);
        // A line without characters takes the first run's size, or 14 when there are no runs.
        if (tallest <= 0) tallest = fallbackSize;
        int px = std::max(1, static_cast<int>(std::lround(tallest * scale)));
        // Spacing stretches the line's height but not its ascent, so the extra room falls below
        // the baseline.
        line.height = atlas.LineHeight(px) / scale * lineSpacing;
        line.ascent = atlas.Ascender(px) / scale;
        total += line.height;
        widest = std::max(widest, line.width);
    }
    result.size = {widest, total};
    result.lines = static_cast<int>(lines.size());
    // Width counts only when wrapping, and height only when the rectangle has one.
    result.fits = (limit <= 0 || widest <= limit + 0.5f) && (rectSize.y <= 0 || total <= rectSize.y + 0.5f);

    int a = static_cast<int>(alignment);
    // Value 5 gives column 2 and row 1: right, middle.
    int column = a % 3, row = a / 3; // 0 left/upper, 1 centre/middle, 2 right/lower
    // With a height of 100 and 40 of text, the first line's top is at 100, 70 or 40 for upper,
    // middle or lower.
    float top = row == 0 ? rectSize.y : row == 1 ? (rectSize.y + total) * 0.5f : total;
    float y = top;
    for (const Line& line : lines) {
        float baseline = y - line.ascent;
        float x = column == 0 ? 0 : column == 1 ? (rectSize.x - line.width) * 0.5f : rectSize.x - line.width;
        for (const Item& it : line.items) {
            if (it.c != ' ' && it.c != '\t') {
                const Glyph& g = atlas.Get(it.c, it.px, it.run->bold);
                GlyphQuad q;
                q.color = it.run->color;
                // Slant is applied to the quad, so italic and upright text share atlas glyphs.
                q.shear = it.run->italic ? 0.2f : 0;
                if (g.found) {
                    q.min = {x + g.offset.x / scale, baseline + g.offset.y / scale};
                    q.max = q.min + g.size / scale;
                    q.uv = g.uv;
                    if (g.size.x > 0 && g.size.y > 0) result.quads.push_back(q);
                } else {
                    // A missing glyph becomes a marked box: at an em of 20 it is 14 high and inset
                    // 1.6 on each side.
                    float em = static_cast<float>(it.px) / scale;
                    q.min = {x + em * 0.08f, baseline};
                    q.max = {x + it.advance - em * 0.08f, baseline + em * 0.7f};
                    q.missing = true;
                    result.quads.push_back(q);
                }
            }
            x += it.advance;
        }
        y -= line.height;
    }
    // A glyph rasterised above may have filled the atlas and reset it: the caller lays out again.
    return result;
}

TextLayoutResult TextLayout::LayoutToFit(FontAtlas& atlas, const std::vector<TextRun>& runs, Vector2 rectSize,
                                         TextAnchor alignment, float lineSpacing, float pixelScale, float minScale) {
    TextLayoutResult result = Layout(atlas, runs, rectSize, alignment, lineSpacing, pixelScale);
    if (result.fits) return result;
    std::vector<TextRun> scaled = runs;
    // The lower clamp keeps the loop finite even for a zero or negative minimum.
    const float smallest = std::clamp(minScale, 0.05f, 1.0f);
    for (float f = 0.92f;; f *= 0.92f) {
        // With a minimum of 0.8 the tries are 0.92, 0.8464 and then 0.8, since 0.7787 falls below
        // it. Only this last try may break inside words, and it is returned even if it does not
        // fit.
        const bool last = f <= smallest;
        if (last) f = smallest;
        // Scaled from the original size each time, so factors do not compound.
        for (std::size_t i = 0; i < runs.size(); ++i) scaled[i].size = runs[i].size * f;
        result = Layout(atlas, scaled, rectSize, alignment, lineSpacing, pixelScale, true, last);
        result.fontScale = f;
        if (result.fits || last) return result;
    }
}

} // namespace engine
