#pragma once
// Glyphs rasterised on demand with FreeType into one single-channel atlas. A glyph is looked up in the
// regular (or bold) face first, then in the fallback faces (Chinese, Japanese, Korean), so one text can mix
// scripts. The atlas is filled by rows of glyphs; when it is full it is cleared and `Generation()` changes,
// so callers that kept texture coordinates lay their text out again. CPU only: the UI renderer uploads
// the pixels (DirtyRows) to its GL texture.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class RenderReport;

struct FontFiles {
    std::string regular;
    std::string bold;
    std::vector<std::string> fallbacks;
    // The Debian fonts the game ships with: DejaVu Sans for Latin and Cyrillic, WenQuanYi Micro Hei for
    // Chinese, Japanese and Korean, Droid Sans Fallback for what neither has.
    static FontFiles Default();
};

struct Glyph {
    float advance = 0;          // pixels
    Vector2 offset{0};          // lower-left of the bitmap from the pen on the baseline, pixels (y up)
    Vector2 size{0};            // bitmap size, pixels
    Vector4 uv{0};              // u0, v0, u1, v1 in the atlas (v0 at the bitmap's bottom row)
    bool found = false;         // some face has it
};

class FontAtlas {
public:
    explicit FontAtlas(RenderReport& report, const FontFiles& files = FontFiles::Default(), int atlasSize = 2048);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // False when not even the regular face could be opened (texts then draw as placeholder boxes).
    bool Ready() const;
    // The glyph at a pixel size (1..256); rasterised on first use.
    const Glyph& Get(char32_t codepoint, int pixelSize, bool bold);
    // Some face has a glyph for it (no rasterising).
    bool HasGlyph(char32_t codepoint) const;
    // Line metrics of the regular face at a pixel size, in pixels.
    float Ascender(int pixelSize) const;
    float LineHeight(int pixelSize) const;

    int AtlasSize() const { return _size; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    unsigned Generation() const { return _generation; }
    // Rows written since the last ClearDirty (first, end); empty when nothing changed.
    std::pair<int, int> DirtyRows() const { return {_dirtyFrom, _dirtyTo}; }
    void ClearDirty() { _dirtyFrom = _dirtyTo = 0; }

private:
    struct Faces;
    bool Place(int width, int height, int& x, int& y);
    void Reset();

    std::unique_ptr<Faces> _faces;
    int _size;
    std::vector<std::uint8_t> _pixels;
    std::map<std::tuple<char32_t, int, bool>, Glyph> _glyphs;
    int _rowX = 1, _rowY = 1, _rowHeight = 0;
    int _dirtyFrom = 0, _dirtyTo = 0;
    unsigned _generation = 1;
};

} // namespace engine
