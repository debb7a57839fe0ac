/*
 * Turns characters into glyph bitmaps with FreeType and packs them into one square coverage
 * buffer, remembering metrics and texture coordinates per character, size and weight. Get drives
 * the work: it looks in the cache, picks a face, renders, asks Place for room, copies the rows and
 * widens the dirty range. When Place finds no room, Reset empties buffer and cache together and
 * raises the generation, so texture coordinates and Glyph references handed out earlier must then
 * be dropped.
 */
#include "engine/render/FontAtlas.h"

#include <algorithm>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/render/RenderReport.h"

namespace engine {

// The order of the fallbacks is the order Get searches them, so the first file wins where both
// have a character. If the web build removes both, the list is empty and the constructor reports
// no missing fallback.
FontFiles FontFiles::Default() {
    FontFiles files{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                     "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}};
#ifdef __EMSCRIPTEN__
    // The page downloads the large fallback fonts only for the languages that need them.
    std::erase_if(files.fallbacks, [](const std::string& file) { return !std::filesystem::exists(file); });
#endif
    return files;
}

// Owns the FreeType handles. Faces belong to the library and FT_Done_FreeType destroys those still
// open, so they are released before it.
struct FontAtlas::Faces {
    FT_Library library = nullptr;
    FT_Face regular = nullptr, bold = nullptr;
    std::vector<FT_Face> fallbacks;

    ~Faces() {
        for (FT_Face f : fallbacks) FT_Done_Face(f);
        if (bold) FT_Done_Face(bold);
        if (regular) FT_Done_Face(regular);
        if (library) FT_Done_FreeType(library);
    }
    // Opens the first face of the file. An empty name gives null silently, an optional file is
    // reported only if it exists but does not open, and a required one is reported in both cases.
    FT_Face Open(const std::string& file, RenderReport& report, bool required) {
        if (file.empty()) return nullptr;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            if (required || std::filesystem::exists(file))
                report.Once("font:" + file, "Font '" + file + "': cannot be opened; " +
                                                (required ? "texts are drawn as placeholder boxes"
                                                          : "its characters fall back to other fonts"));
            return nullptr;
        }
        return face;
    }
};

FontAtlas::FontAtlas(RenderReport& report, const FontFiles& files, int atlasSize)
    : _faces(std::make_unique<Faces>()), _size(atlasSize),
      _pixels(static_cast<std::size_t>(atlasSize) * static_cast<std::size_t>(atlasSize), 0) {
    if (FT_Init_FreeType(&_faces->library) != 0) {
        _faces->library = nullptr;
        report.Once("font:freetype", "FreeType could not start; texts are drawn as placeholder boxes");
        return;
    }
    _faces->regular = _faces->Open(files.regular, report, true);
    _faces->bold = _faces->Open(files.bold, report, false);
    bool anyFallback = false;
    for (const std::string& file : files.fallbacks) {
        if (FT_Face f = _faces->Open(file, report, false)) {
            _faces->fallbacks.push_back(f);
            anyFallback = true;
        }
    }
    // Reported only when every listed fallback failed; one opened face is enough to keep this
    // quiet.
    if (!anyFallback && !files.fallbacks.empty())
        report.Once("font:fallback", "Font '" + files.fallbacks.front() +
                                         "': cannot be opened; Chinese, Japanese and Korean texts show placeholder boxes");
    // A white texel at (0, 0) for solid quads drawn from the atlas.
    _pixels[0] = 255;
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::Ready() const { return _faces->regular != nullptr; }

bool FontAtlas::HasGlyph(char32_t cp) const {
    if (cp == ' ' || cp == '\n' || cp == '\t') return true;
    // FreeType returns index 0 for a character the face does not map, so 0 means absent here and
    // in Get.
    if (_faces->regular && FT_Get_Char_Index(_faces->regular, cp)) return true;
    for (FT_Face f : _faces->fallbacks)
        if (FT_Get_Char_Index(f, cp)) return true;
    return false;
}

float FontAtlas::Ascender(int px) const {
    FT_Face f = _faces->regular;
    if (!f) return static_cast<float>(px) * 0.8f;
    // Face metrics are in font units, scaled by pixels per em: 1536 units of 2048 at 20 px give 15
    // px.
    return static_cast<float>(f->ascender) / static_cast<float>(f->units_per_EM) * static_cast<float>(px);
}

float FontAtlas::LineHeight(int px) const {
    FT_Face f = _faces->regular;
    if (!f) return static_cast<float>(px) * 1.2f;
    return static_cast<float>(f->height) / static_cast<float>(f->units_per_EM) * static_cast<float>(px);
}

// Marks every row dirty because old glyphs must also vanish from the uploaded copy. Packing
// restarts at (1, 1), which keeps glyphs off the white texel.
void FontAtlas::Reset() {
    std::fill(_pixels.begin(), _pixels.end(), std::uint8_t{0});
    _pixels[0] = 255;
    _glyphs.clear();
    _rowX = _rowY = 1;
    _rowHeight = 0;
    _dirtyFrom = 0;
    _dirtyTo = _size;
    ++_generation;
}

// Fills rows left to right with a one-texel gap, so blended sampling does not pick up a neighbour.
// In a 2048 atlas, a glyph 20 wide at _rowX 2030 needs 2051, so it starts a new row; after a row
// at 1 with height 24, that is row 26. On false, x and y are not set.
bool FontAtlas::Place(int width, int height, int& x, int& y) {
    if (width + 2 > _size || height + 2 > _size) return false;
    if (_rowX + width + 1 > _size) {
        _rowY += _rowHeight + 1;
        _rowX = 1;
        _rowHeight = 0;
    }
    if (_rowY + height + 1 > _size) return false;
    x = _rowX;
    y = _rowY;
    _rowX += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return true;
}

// The reference stays valid while other glyphs are added, since map nodes do not move, but a later
// call that triggers Reset destroys it.
const Glyph& FontAtlas::Get(char32_t cp, int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto key = std::make_tuple(cp, pixelSize, bold);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph glyph;
    FT_Face face = nullptr;
    FT_UInt index = 0;
    FT_Face first = bold && _faces->bold ? _faces->bold : _faces->regular;
    if (first && (index = FT_Get_Char_Index(first, cp)) != 0) face = first;
    for (std::size_t k = 0; !face && k < _faces->fallbacks.size(); ++k)
        if ((index = FT_Get_Char_Index(_faces->fallbacks[k], cp)) != 0) face = _faces->fallbacks[k];
    // The miss is cached too, with found left false, so the faces are not searched again. The
    // advance is half the size: 12 px at 24.
    if (!face) {
        glyph.advance = static_cast<float>(pixelSize) * 0.5f;
        return _glyphs.emplace(key, glyph).first->second;
    }
    // The size is state of the face, shared by all requests, so it is set before each load.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // The fallback face has no bold: embolden its outline instead.
    bool synthBold = bold && face != _faces->bold;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
        glyph.advance = static_cast<float>(pixelSize) * 0.5f;
        return _glyphs.emplace(key, glyph).first->second;
    }
    // Strength is in 1/64 pixel: at 32 px, 96 units thicken the outline by 1.5 px. It must precede
    // rendering, which replaces the outline with a bitmap.
    if (synthBold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&face->glyph->outline, pixelSize * 3);
    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.found = true;
    // The advance is also in 1/64 pixel: 640 is 10 px, and synthetic bold at 32 px adds 1.28.
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f + (synthBold ? static_cast<float>(pixelSize) * 0.04f : 0);
    auto w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    // bitmap_top measures from the baseline up to the top row, so subtracting the height gives the
    // bottom edge: top 12 and height 17 give -5, a descender.
    glyph.offset = {static_cast<float>(face->glyph->bitmap_left), static_cast<float>(face->glyph->bitmap_top - h)};
    // A blank glyph such as a space takes no atlas room and keeps only its metrics.
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!Place(w, h, x, y)) {
            Reset();
            // In an emptied atlas this fails only for a glyph too large with its margins; it is
            // cached with zero uv.
            if (!Place(w, h, x, y)) return _glyphs.emplace(key, glyph).first->second;
        }
        // Atlas rows go up (GL's first row is the bottom one); the bitmap's first row is its top.
        for (int row = 0; row < h; ++row) {
            // Rows are stepped by pitch, which may be wider than w.
            const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::uint8_t* dst = &_pixels[static_cast<std::size_t>(y + (h - 1 - row)) * static_cast<std::size_t>(_size) +
                                         static_cast<std::size_t>(x)];
            std::copy(src, src + w, dst);
        }
        // Equal ends mean nothing is dirty. Merging with (0, 0) would stretch a glyph at rows 100
        // to 120 into 0 to 120.
        if (_dirtyFrom == _dirtyTo) {
            _dirtyFrom = y;
            _dirtyTo = y + h;
        } else {
            _dirtyFrom = std::min(_dirtyFrom, y);
            _dirtyTo = std::max(_dirtyTo, y + h);
        }
        float s = static_cast<float>(_size);
        glyph.uv = {static_cast<float>(x) / s, static_cast<float>(y) / s, static_cast<float>(x + w) / s,
                    static_cast<float>(y + h) / s};
    }
    return _glyphs.emplace(key, glyph).first->second;
}

} // namespace engine
