#pragma once
// Lays styled runs out in a rectangle: lines broken at newlines and, when a line is wider than the
// rectangle, after spaces (or between any two Chinese, Japanese or Korean characters, never before a
// closing punctuation mark); lines placed by the alignment. A word wider than the rectangle stays whole
// (the line overflows) unless `breakWords` is set. LayoutToFit shrinks the text until it fits. Sizes are in canvas units; `pixelScale` is how many screen pixels one unit covers, so
// glyphs are rasterised sharp at the size they are shown. CPU only.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FontAtlas;

struct GlyphQuad {
    Vector2 min{0}, max{0}; // canvas units from the rectangle's lower-left corner
    Vector4 uv{0};
    Color color;
    float shear = 0;        // italic slant: x offset of the top edge per unit of height
    bool missing = false;   // no font has the character: drawn as a placeholder box
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    Vector2 size{0};        // extent of the laid-out text, canvas units
    int lines = 0;
    unsigned generation = 0; // the atlas generation the uv were taken from
    bool fits = true;        // no line wider than the rectangle and, with a height, the lines within it
    bool brokeWord = false;  // a line was broken inside a word
    float fontScale = 1;     // the factor LayoutToFit applied to the run sizes
};

class TextLayout {
public:
    // `width` <= 0 never wraps.
    static TextLayoutResult Layout(FontAtlas& atlas, const std::vector<TextRun>& runs, Vector2 rectSize,
                                   TextAnchor alignment, float lineSpacing, float pixelScale, bool wrap = true,
                                   bool breakWords = false);
    // Best fit: the runs at their sizes when they fit, else shrunk step by step down to `minScale` of
    // their sizes until they do; a text that fits at no size is laid out at the smallest with words
    // broken where they must.
    static TextLayoutResult LayoutToFit(FontAtlas& atlas, const std::vector<TextRun>& runs, Vector2 rectSize,
                                        TextAnchor alignment, float lineSpacing, float pixelScale, float minScale);
};

} // namespace engine
